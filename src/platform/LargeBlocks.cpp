#include "platform/LargeBlocks.h"

#include <malloc.h>

namespace platform {

void mapLargeBlocksApart()
{
    constexpr int kLeast = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLeast);
}

} // namespace platform

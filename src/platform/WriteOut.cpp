#include "platform/WriteOut.h"

#include <fcntl.h>

namespace platform {

void startWritingOut(int handle)
{
    // Only a hint: where the system can't, the sync at the end writes it all.
    if (handle >= 0)
        ::sync_file_range(handle, 0, 0, SYNC_FILE_RANGE_WRITE);
}

} // namespace platform

// libFuzzer's entry points for one target.

#include "BoardProcess.h"
#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startBoardProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy, so that a reader which keeps the bytes keeps its own.
    fuzzOne(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    clearScratch();
    return 0;
}

// The library of a touch frame that is 1600 units wide and 1000 high.

#include "support/frame/FrameState.h"

#include <cstring>

namespace {
FrameState state;
}

extern "C" {

FrameState* frameState()
{
    return &state;
}

int DLLGetDeviceInfo(char* info)
{
    const std::int32_t size[] = {1600, 1000};
    std::memcpy(info, size, sizeof size);
    // The model's field has a fixed size, and a name that fills it has no zero after it.
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
    std::memcpy(info + 12, state.model.data(), 2 * state.model.size());
    return ++state.queries <= state.failingQueries;
}

int DLLSetHotKeyInfo(const void* zone, int index)
{
    std::memcpy(&state.zones.at(index), zone, sizeof(FrameState::Zone));
    return 0;
}

int DLLGetHotKeyInfo(void* zone, int index)
{
    std::memcpy(zone, &state.zones.at(index), sizeof(FrameState::Zone));
    return state.checkFails;
}

int DLLOpenHotKey()
{
    state.open = true;
    return 0;
}

int DLLCloseHotKey()
{
    state.open = false;
    return 0;
}

int DLLSetHotKeyCallBack(decltype(FrameState::callback) callback)
{
    state.callback = callback;
    return 0;
}
}

#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What the tests' touch-frame library reports, and what it has been told.
struct FrameState
{
    /// Enabled, x0, y0, x1, y1.
    using Zone = std::array<std::int16_t, 5>;

    std::u16string model = u"Frame";
    int failingQueries = 0;
    bool checkFails = false;

    int queries = 0;
    bool open = false;
    std::array<Zone, 32> zones{};
    void (*callback)(int event, int index, void* point) = nullptr;
};

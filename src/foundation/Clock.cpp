#include "foundation/Clock.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {
QElapsedTimer programClock;
std::atomic<int> heldAt{-1};
} // namespace

void startClock()
{
    programClock.start();
}

int elapsedMs()
{
    if (const int held = heldAt.load(); held >= 0)
        return held;
    if (!programClock.isValid())
        startClock();
    // Stamps are 32 bits in the file: after 24 days the clock starts again at zero.
    return int(programClock.elapsed() & std::numeric_limits<int>::max());
}

void holdClock(int ms)
{
    heldAt = ms;
}

void waitMs(int ms)
{
    QThread::msleep(std::max(ms, 0) + 1);
}

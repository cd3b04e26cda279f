#include "foundation/Clock.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {
QElapsedTimer programClock;
}

void startClock()
{
    programClock.start();
}

int elapsedMs()
{
    if (!programClock.isValid())
        startClock();
    // Stamps are 32 bits in the file: after 24 days the clock starts again at zero.
    return int(programClock.elapsed() & std::numeric_limits<int>::max());
}

void waitMs(int ms)
{
    QThread::msleep(std::max(ms, 0) + 1);
}

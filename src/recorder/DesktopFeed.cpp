/*
 * Grabs pictures in a loop on its own thread, emitting each one and sleeping out the period, until
 * an interruption is requested or the first grab fails.
 */
#include "recorder/DesktopFeed.h"

#include "platform/DesktopCamera.h"

#include <QElapsedTimer>

// A QThread must not be destroyed while it runs, so this blocks until the current grab or sleep is
// over.
DesktopFeed::~DesktopFeed()
{
    requestInterruption();
    wait();
}

void DesktopFeed::run()
{
    using namespace std::chrono;
    platform::DesktopCamera camera;
    const milliseconds period(1000 / m_framesPerSecond);
    bool hasFrames = false;
    while (!isInterruptionRequested()) {
        QElapsedTimer taken;
        taken.start();
        const QImage picture = camera.grab();
        const QString told = camera.takeNotice();
        if (picture.isNull() && !hasFrames) {
            emit failed(told);
            return;
        }
        if (!told.isEmpty())
            emit notice(told);
        if (!picture.isNull()) {
            hasFrames = true;
            emit frame(picture);
        }
        // At 15 frames per second the period is 66 ms: unless the camera asks for a longer gap, a
        // grab of 20 ms leaves 46 ms to sleep, and one of 80 ms none.
        const milliseconds rest = std::max(period, camera.gap()) - milliseconds(taken.elapsed());
        if (rest > 0ms)
            msleep(rest.count());
    }
}

#include "pages/camera/CameraThread.h"

#include "platform/Camera.h"

namespace {
constexpr QSize kFrameSize(1920, 1080);
/// A camera that was unplugged answers at once, and must not be asked in a tight loop.
constexpr int kRetryMs = 30;
} // namespace

QImage CameraThread::takeFrame()
{
    return exchangeFrame({});
}

void CameraThread::run()
{
    const auto camera = platform::openCamera(kFrameSize);
    while (camera && !isInterruptionRequested()) {
        const QImage frame = camera->read();
        if (frame.isNull())
            msleep(kRetryMs);
        else if (exchangeFrame(frame).isNull())
            emit cameraUpdate();
    }
}

QImage CameraThread::exchangeFrame(QImage frame)
{
    const QMutexLocker lock(&m_frameLock);
    m_image.swap(frame);
    return frame;
}

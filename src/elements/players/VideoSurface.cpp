/*
 * Accepts RGB32 frames in main memory and emits each as a QImage, or a null one for an invalid
 * frame and on stopping.
 */
#include "elements/players/VideoSurface.h"

#include <QVideoSurfaceFormat>

QList<QVideoFrame::PixelFormat>
VideoSurface::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    return {QVideoFrame::Format_RGB32};
}

bool VideoSurface::present(const QVideoFrame& frame)
{
    emit pictureChanged(frame.isValid() ? frame.image() : QImage(), surfaceFormat().sizeHint());
    return true;
}

void VideoSurface::stop()
{
    QAbstractVideoSurface::stop();
    emit pictureChanged({}, {});
}

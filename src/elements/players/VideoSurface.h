#pragma once

#include <QAbstractVideoSurface>
#include <QImage>

/// Hands a player's frames on as plain pictures, which any painter can draw: the board's with or
/// without OpenGL, a thumbnail's, a printer's.
class VideoSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    using QAbstractVideoSurface::QAbstractVideoSurface;

    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override;
    bool present(const QVideoFrame& frame) override;
    void stop() override;

signals:
    /// Null when the clip has stopped. `shape` has the proportions to show it in.
    void pictureChanged(const QImage& picture, const QSize& shape);
};

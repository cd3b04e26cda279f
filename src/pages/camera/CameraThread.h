#pragma once

#include <QImage>
#include <QMutex>
#include <QThread>

/// Opens the camera and reads its frames until it is interrupted. Only the latest frame is kept.
class CameraThread : public QThread
{
    Q_OBJECT

public:
    /// Null when no frame has come since the last call.
    QImage takeFrame();

signals:
    /// Not emitted again until the frame has been taken, so a busy board builds up no backlog.
    void cameraUpdate();

protected:
    void run() override;

private:
    QImage exchangeFrame(QImage frame);

    QMutex m_frameLock;
    QImage m_image;
};

#pragma once

#include <QImage>
#include <QThread>

/// Takes pictures of the desktop through the platform's live camera, on a thread of its own, at
/// most at the rate of the recording.
class DesktopFeed : public QThread
{
    Q_OBJECT

public:
    explicit DesktopFeed(int framesPerSecond) : m_framesPerSecond(framesPerSecond) {}
    ~DesktopFeed() override;

signals:
    void frame(const QImage& picture);
    /// What the teacher should know about the pictures.
    void notice(const QString& text);
    /// Before the first picture: none can be had.
    void failed(const QString& why);

private:
    void run() override;

    const int m_framesPerSecond;
};

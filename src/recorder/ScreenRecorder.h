#pragma once

#include "platform/ChildProcess.h"
#include "platform/RecorderProtocol.h"
#include "platform/WindowMessages.h"

#include <QImage>

#include <memory>

class DesktopFeed;

/// Records the screen with ffmpeg at the recorder bar's command, and ends the program when the bar
/// is gone.
class ScreenRecorder : public QObject
{
public:
    ScreenRecorder();
    ~ScreenRecorder() override;

    /// False when another recorder runs already.
    bool isListening() const { return m_window.handle() != platform::kNoWindow; }

private:
    void receive(const platform::WindowMessage& message);
    void start();
    void launchFfmpeg(const QStringList& input);
    /// A picture of the desktop for ffmpeg's standard input; the first starts ffmpeg.
    void record(const QImage& picture);
    void stop();
    void detach();
    void readProgress();
    /// `why` nothing was recorded, when that is known.
    void finish(const QString& why = {});
    void notify(platform::RecorderNotice notice, int percent = 0, const QString& text = {}) const;

    platform::MessageWindow m_window{platform::kRecorderTitle};
    platform::WindowHandle m_bar = platform::kNoWindow;
    platform::ChildProcess m_ffmpeg;
    bool m_hasFrames = false;
    std::unique_ptr<DesktopFeed> m_feed;
    QSize m_frameSize;
};

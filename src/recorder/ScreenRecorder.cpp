#include "recorder/ScreenRecorder.h"

#include "platform/DesktopPortal.h"
#include "recorder/DesktopFeed.h"

#include <QCoreApplication>
#include <QFile>

using platform::RecorderCommand;
using platform::RecorderNotice;

namespace {
constexpr int kLastWordsMs = 2000;
constexpr int kFramesPerSecond = 15;

QStringList ffmpegArguments(const QStringList& input)
{
    // MPEG-4 plays everywhere, and is cheap enough to leave the processor to the pen.
    return QStringList{"-y", "-loglevel", "error", "-progress", "pipe:1"}
           << input
           << QString("-r %1 -c:v mpeg4 -q:v 3 -pix_fmt yuv420p -f avi")
                  .arg(kFramesPerSecond)
                  .split(' ')
           << "file:" + platform::recordedFilePath();
}

QStringList x11Input()
{
    return QString("-f x11grab -framerate %1 -i").arg(kFramesPerSecond).split(' ')
           << qEnvironmentVariable("DISPLAY");
}

/// Pictures on standard input, each at the time it arrives: those of the desktop portal come
/// at an uneven pace, and each is repeated until the next, so that the video keeps time.
QStringList picturesInput(QSize size)
{
    return QString("-f rawvideo -pix_fmt bgra -s %1x%2 -use_wallclock_as_timestamps 1 -i pipe:0 "
                   "-fps_mode cfr")
        .arg(size.width())
        .arg(size.height())
        .split(' ');
}
} // namespace

ScreenRecorder::ScreenRecorder()
{
    m_ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_window, &platform::MessageWindow::received, this, &ScreenRecorder::receive);
    connect(&m_ffmpeg, &QProcess::readyReadStandardOutput, this, &ScreenRecorder::readProgress);
    connect(&m_ffmpeg, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this] { finish(); });
}

ScreenRecorder::~ScreenRecorder() = default;

void ScreenRecorder::receive(const platform::WindowMessage& message)
{
    if (message.number != platform::MessageNumber::RecorderCommand)
        return;
    switch (RecorderCommand(message.wParam)) {
    case RecorderCommand::Attach:
        m_bar = message.lParam;
        break;
    case RecorderCommand::Start:
        m_bar = message.lParam;
        start();
        break;
    case RecorderCommand::Stop:
        stop();
        break;
    case RecorderCommand::Detach:
        detach();
        break;
    }
}

void ScreenRecorder::start()
{
    if (m_ffmpeg.isRunning() || m_feed)
        return;
    m_hasFrames = false;
    // An X client sees nothing of a Wayland desktop: there it comes from the desktop portal.
    if (!platform::portal::isWaylandSession()) {
        launchFfmpeg(x11Input());
        return;
    }
    m_feed = std::make_unique<DesktopFeed>(kFramesPerSecond);
    connect(m_feed.get(), &DesktopFeed::frame, this, &ScreenRecorder::record);
    connect(m_feed.get(), &DesktopFeed::notice, this,
            [this](const QString& text) { notify(RecorderNotice::Notice, 0, text); });
    connect(m_feed.get(), &DesktopFeed::failed, this, [this](const QString& why) {
        m_feed.reset();
        finish(why);
    });
    m_feed->start();
}

void ScreenRecorder::launchFfmpeg(const QStringList& input)
{
    // An ffmpeg beside Tabulo comes first, and Tabulo lies one folder up.
    if (!m_ffmpeg.launch("../ffmpeg", ffmpegArguments(input))
        && !m_ffmpeg.launch("ffmpeg", ffmpegArguments(input)))
        finish();
}

void ScreenRecorder::record(const QImage& picture)
{
    if (!m_feed)
        return; // a picture that came after the end
    if (m_frameSize.isEmpty() || !m_ffmpeg.isRunning()) {
        if (!m_frameSize.isEmpty())
            return; // ffmpeg has ended, and said so
        m_frameSize = picture.size();
        launchFfmpeg(picturesInput(m_frameSize));
        if (!m_ffmpeg.isRunning())
            return;
    }
    const QImage frame = (picture.size() == m_frameSize ? picture : picture.scaled(m_frameSize))
                             .convertToFormat(QImage::Format_RGB32);
    m_ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
}

void ScreenRecorder::stop()
{
    if (m_feed) {
        m_feed.reset();
        m_frameSize = QSize();
        if (!m_ffmpeg.isRunning())
            return finish();
        notify(RecorderNotice::Progress, 0);
        m_ffmpeg.closeWriteChannel();
        return;
    }
    if (!m_ffmpeg.isRunning())
        return;
    notify(RecorderNotice::Progress, 0);
    m_ffmpeg.write("q");
}

void ScreenRecorder::detach()
{
    m_bar = platform::kNoWindow;
    stop();
    m_ffmpeg.waitForFinished(kLastWordsMs);
    QCoreApplication::quit();
}

void ScreenRecorder::readProgress()
{
    while (m_ffmpeg.canReadLine()) {
        const QByteArray line = m_ffmpeg.readLine().trimmed();
        if (line.startsWith("frame=") && line != "frame=0" && !std::exchange(m_hasFrames, true))
            notify(RecorderNotice::Started);
    }
}

void ScreenRecorder::finish(const QString& why)
{
    m_feed.reset();
    m_frameSize = QSize();
    // An AVI file that was cut short still plays, so it is kept however ffmpeg has ended.
    if (m_hasFrames)
        notify(RecorderNotice::Progress, 100);
    else
        QFile::remove(platform::recordedFilePath());
    notify(RecorderNotice::Finished, 0, why);
}

void ScreenRecorder::notify(RecorderNotice notice, int percent, const QString& text) const
{
    platform::postMessage(
        m_bar, {platform::MessageNumber::RecorderNotify, qint64(notice), percent, text.toUtf8()});
}

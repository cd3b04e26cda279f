#include "recorder/ScreenRecorder.h"

#include <QCoreApplication>
#include <QFile>

using platform::RecorderCommand;
using platform::RecorderNotice;

namespace {
constexpr int kLastWordsMs = 2000;

QStringList ffmpegArguments()
{
    // MPEG-4 plays everywhere, and is cheap enough to leave the processor to the pen.
    return QString("-y -loglevel error -progress pipe:1 -f x11grab -framerate 15 -i").split(' ')
           << qEnvironmentVariable("DISPLAY")
           << QString("-c:v mpeg4 -q:v 3 -pix_fmt yuv420p -f avi").split(' ')
           << "file:" + platform::recordedFilePath();
}
} // namespace

ScreenRecorder::ScreenRecorder()
{
    m_ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_window, &platform::MessageWindow::received, this, &ScreenRecorder::receive);
    connect(&m_ffmpeg, &QProcess::readyReadStandardOutput, this, &ScreenRecorder::readProgress);
    connect(&m_ffmpeg, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &ScreenRecorder::finish);
}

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
    if (m_ffmpeg.isRunning())
        return;
    m_hasFrames = false;
    // An ffmpeg beside Tabulo comes first, and Tabulo lies one folder up.
    if (!m_ffmpeg.launch("../ffmpeg", ffmpegArguments())
        && !m_ffmpeg.launch("ffmpeg", ffmpegArguments()))
        finish();
}

void ScreenRecorder::stop()
{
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

void ScreenRecorder::finish()
{
    // An AVI file that was cut short still plays, so it is kept however ffmpeg has ended.
    if (m_hasFrames)
        notify(RecorderNotice::Progress, 100);
    else
        QFile::remove(platform::recordedFilePath());
    notify(RecorderNotice::Finished);
}

void ScreenRecorder::notify(RecorderNotice notice, int percent) const
{
    platform::postMessage(m_bar,
                          {platform::MessageNumber::RecorderNotify, qint64(notice), percent});
}

#include "media/FFMpegCmd.h"

namespace {
// Relative, so that a "%" in the folder's path is not taken for a part of the pattern.
constexpr char kFramePattern[] = "image%d.jpg";

/// A name that can't be mistaken for an option or a protocol.
QString fileArgument(const QString& path)
{
    return "file:" + QFileInfo(path).absoluteFilePath();
}
} // namespace

FFMpegCmd::FFMpegCmd(const QDir& frameFolder)
{
    m_process.setWorkingDirectory(frameFolder.path());
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &FFMpegCmd::report, Qt::QueuedConnection);
}

void FFMpegCmd::split(const QString& videoPath)
{
    run({"-i", fileArgument(videoPath), kFramePattern});
}

void FFMpegCmd::encode(const QString& videoPath)
{
    run({"-f", "image2", "-i", kFramePattern, fileArgument(videoPath)});
}

void FFMpegCmd::run(const QStringList& arguments)
{
    if (!m_process.launch("ffmpeg", QStringList{"-nostdin", "-y", "-v", "error"} + arguments))
        emit cmdFinished("无法运行 ffmpeg");
}

void FFMpegCmd::report(int exitCode, QProcess::ExitStatus status)
{
    const QString log = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    const bool succeeded = status == QProcess::NormalExit && exitCode == 0;
    emit cmdFinished(succeeded ? QString() : "ffmpeg: " + log.section('\n', -1));
}

#pragma once

#include "platform/ChildProcess.h"

#include <QDir>

/// Has ffmpeg turn a video into the frames "image1.jpg", "image2.jpg", ... of a folder, and back.
/// Destroying it ends the run.
class FFMpegCmd : public QObject
{
    Q_OBJECT

public:
    explicit FFMpegCmd(const QDir& frameFolder);

    void split(const QString& videoPath);
    /// The format follows from the suffix.
    void encode(const QString& videoPath);

signals:
    /// `error` is empty after a success.
    void cmdFinished(const QString& error);

private:
    void run(const QStringList& arguments);
    void report(int exitCode, QProcess::ExitStatus status);

    platform::ChildProcess m_process;
};

#pragma once

#include "e2e/Desktop.h"

#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

inline int frameCount(const QString& video)
{
    return desktop::run("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                                    "stream=nb_read_frames", "-of", "csv=p=0", "file:" + video})
        .section(',', 0, 0)
        .toInt();
}

/// `index` counts from 0.
inline QImage decodedFrame(const QString& video, int index)
{
    const QTemporaryDir folder;
    const QString picture = folder.filePath("frame.bmp");
    desktop::run("ffmpeg", {"-i", "file:" + video, "-vf", QString("select=eq(n\\,%1)").arg(index),
                            "-frames:v", "1", picture});
    return QImage(picture);
}

/// The ids of the processes that this one has started, and that those have started.
inline QStringList descendants(const QString& id = "self")
{
    QStringList ids;
    const QDir threads("/proc/" + id + "/task");
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(threads.filePath(thread + "/children"));
        children.open(QIODevice::ReadOnly);
        for (const QString& child : QString(children.readAll()).split(' ', Qt::SkipEmptyParts))
            ids << child << descendants(child);
    }
    return ids;
}

inline bool isAlive(const QString& id)
{
    return QFile::exists("/proc/" + id + "/exe");
}

/// For as long as the result lives, no program is found on PATH.
[[nodiscard]] inline auto withoutFfmpeg()
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nowhere");
    return qScopeGuard([path] { qputenv("PATH", path); });
}

/*
 * Draws a logo onto JPEG files in a worker thread and reports each run with one signal. The paths
 * are written only while the thread is not running, so they need no lock.
 */
#include "media/AddLogoThread.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace {
bool stamp(const QImage& logo, const QString& framePath)
{
    QImage frame(framePath);
    if (frame.isNull())
        return false;
    // A logo of 100 by 50 on a frame of 640 by 480 lands at (540, 430). The temporary painter ends
    // with this statement, before the frame is saved.
    QPainter(&frame).drawImage(frame.rect().bottomRight() - logo.rect().bottomRight(), logo);
    // Replaces the frame only on commit, so a failed write leaves the old file.
    QSaveFile file(framePath);
    return file.open(QIODevice::WriteOnly) && frame.save(&file, "JPG") && file.commit();
}
} // namespace

AddLogoThread::~AddLogoThread()
{
    requestInterruption();
    wait();
}

void AddLogoThread::stampLogo(const QString& logoPath, const QStringList& framePaths)
{
    wait(); // the last run announces its end just before it returns
    m_logoPath = logoPath;
    m_framePaths = framePaths;
    start();
}

void AddLogoThread::run()
{
    emit cmdFinished(stampFrames());
}

QString AddLogoThread::stampFrames() const
{
    const QImage logo(m_logoPath);
    if (logo.isNull())
        return "无法读取 " + m_logoPath;
    for (const QString& path : m_framePaths) {
        if (isInterruptionRequested() || !stamp(logo, path))
            return "无法写入 " + path;
    }
    return {};
}

/*
 * Takes paths apart as plain text, lists and recognises files by their suffix, and deletes whole
 * trees by recursion. The suffix functions build on suffixOf(), which keeps the dot.
 */
#include "foundation/Files.h"

#include "platform/Launcher.h"

#include <QDir>

QString fileNameOf(const QString& path)
{
    // lastIndexOf() gives -1 when there is no slash, so the whole path is returned.
    return path.mid(qMax(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

QString suffixOf(const QString& path)
{
    return path.mid(qMax(0, path.lastIndexOf('.')));
}

bool isImageFile(const QString& path)
{
    static const QStringList suffixes = {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".tiff"};
    return suffixes.contains(suffixOf(path), Qt::CaseInsensitive) && QFileInfo(path).isFile();
}

QStringList filesWithSuffix(const QString& dir, const QString& suffix)
{
    const QDir folder(dir);
    QStringList paths;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (suffixOf(name).toLower() == suffix)
            paths << folder.filePath(name);
    }
    return paths;
}

void removePath(const QFileInfo& path)
{
    // With a trailing slash the system would resolve a link before we could see it.
    const QFileInfo entry(QDir::cleanPath(path.filePath()));
    // An empty path or a root folder is left alone.
    if (entry.filePath().isEmpty() || entry.isRoot())
        return;

    // QFileInfo finds no file name after a trailing slash, which is how a request to empty a
    // folder is told apart.
    const bool contentsOnly = path.fileName().isEmpty();
    if (entry.isSymLink() || !entry.isDir()) {
        if (!contentsOnly)
            QFile::remove(entry.filePath());
        return;
    }

    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // The children's paths end in no slash, so they are removed themselves and not just emptied.
    // This has to come before rmdir(), which takes only an empty folder.
    for (const QFileInfo& child : QDir(entry.filePath()).entryInfoList(everything))
        removePath(child);
    if (!contentsOnly)
        QDir().rmdir(entry.filePath());
}

void openWithShell(const QString& path)
{
    platform::openPath(path);
}

/*
 * Finds places to write to: a temp folder of the user's own, and a path beside the program or else
 * in the user's data folder.
 */
#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool makeParent(const QString& path)
{
    const QString parent = QFileInfo(path).path();
    return QDir().mkpath(parent) && QFileInfo(parent).isWritable();
}

} // namespace

QString privateTempFolder()
{
    const QString folder =
        QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("tabulo-%1").arg(geteuid()));
    const QByteArray name = QFile::encodeName(folder);
    // The result is not looked at, since the folder may exist already; the check below judges what
    // is there.
    mkdir(name.constData(), S_IRWXU);

    struct stat status = {};
    // lstat() doesn't follow a link, so a link fails the folder test.
    if (lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != geteuid())
        return {};
    // A folder of ours with mode 0755, say, is narrowed to 0700.
    if ((status.st_mode & ACCESSPERMS) != S_IRWXU && chmod(name.constData(), S_IRWXU) != 0)
        return {};
    return folder;
}

QString writableProgramPath(const QString& relative)
{
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + relative);
    if (makeParent(beside) && (!QFileInfo::exists(beside) || QFileInfo(beside).isWritable()))
        return beside;

    const QString own =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + "/Tabulo/" + relative);
    makeParent(own);
    return own;
}

} // namespace platform

/*
 * Holds the paths of the settings file and the working folder for the whole program; both are
 * empty until their setters are called.
 */
#include "foundation/Folders.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString settingsFile;
QString workingFolder;

} // namespace

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

QString configPath()
{
    return settingsFile;
}

void setConfigPath(const QString& path)
{
    settingsFile = path;
}

QString tempPath()
{
    return workingFolder;
}

void setTempPath(const QString& path)
{
    workingFolder = path;
    // An empty path stays empty, as a slash added to it would name the root folder.
    if (path.isEmpty())
        return;
    if (!path.endsWith('/'))
        workingFolder += '/';
    QDir().mkpath(path);
}

#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

bool openPath(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool openUrl(const QUrl& url)
{
    return url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url);
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    const QString path = findProgram(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

QString findProgram(const QString& program)
{
    const QLatin1String exe(".exe");
    const QString name =
        program.endsWith(exe, Qt::CaseInsensitive) ? program.chopped(exe.size()) : program;
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()), name);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return name.contains('/') ? QString() : QStandardPaths::findExecutable(name);
}

} // namespace platform

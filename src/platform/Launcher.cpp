#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

bool openPath(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool isProgram(const QString& path)
{
    // Scripts are kinds of the first. The execute bit says nothing: on a memory stick all have it.
    static const QStringList kProgramTypes = {
        "application/x-executable",
        "application/x-pie-executable",
        "application/x-sharedlib",
        "application/x-desktop",
        "application/x-java-archive",
        "application/x-java-jnlp-file",
        "application/x-ms-dos-executable",
        "application/vnd.microsoft.portable-executable",
        "application/x-ms-shortcut",
        "application/x-msi",
        "application/vnd.debian.binary-package",
        "application/x-rpm",
        "application/vnd.flatpak.ref",
    };
    static const QStringList kBatchSuffixes = {"bat", "cmd", "com", "vbs"};

    // Desktops differ in whether they go by the name, by a link's target or by the content.
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QMimeDatabase database;
    QList<QMimeType> types = database.mimeTypesForFileName(file.fileName())
                             + database.mimeTypesForFileName(file.canonicalFilePath());
    types << database.mimeTypeForFile(file, QMimeDatabase::MatchContent);
    for (const QMimeType& type : qAsConst(types)) {
        if (std::any_of(kProgramTypes.begin(), kProgramTypes.end(),
                        [&type](const QString& program) { return type.inherits(program); }))
            return true;
    }
    return kBatchSuffixes.contains(file.suffix(), Qt::CaseInsensitive);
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

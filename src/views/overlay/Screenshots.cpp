/*
 * Grabs the desktop and writes it to a file whose name is free, returning an empty string on
 * success and otherwise the text to show.
 */
#include "views/overlay/Screenshots.h"

#include "platform/DesktopPicture.h"

#include <QDateTime>
#include <QDir>
#include <QPixmap>
#include <QStandardPaths>

QString saveScreenshot()
{
    const platform::DesktopPicture desktop = platform::grabDesktop();
    if (desktop.isNull())
        return desktop.notice();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(folder);
    const QString stem =
        folder + '/' + QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    QFile file(stem + ".jpg");
    // A second picture within the same second gets " (2)" after the time, a third " (3)".
    for (int copy = 2; file.exists(); ++copy)
        file.setFileName(stem + QString(" (%1).jpg").arg(copy));

    // NewOnly makes the opening fail if the name was taken after the check.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (opened && desktop.picture.save(&file, "JPG") && file.flush())
        return {};
    // Read before remove(), which resets the file's error. Only a file opened here is removed.
    const QString reason = file.fileName() + ": " + file.errorString();
    if (opened)
        file.remove();
    return reason;
}

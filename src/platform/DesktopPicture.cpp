#include "platform/DesktopPicture.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QPixmap>
#include <QScreen>

namespace platform {

QPixmap grabDesktop()
{
    // On X11 the desktop widget is the root window, which spans every screen.
    return QGuiApplication::primaryScreen()->grabWindow(QApplication::desktop()->winId());
}

void flushWindowChanges()
{
    QGuiApplication::sync();
}

} // namespace platform

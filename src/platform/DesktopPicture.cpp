#include "platform/DesktopPicture.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QPixmap>
#include <QScreen>
#include <QX11Info>

namespace platform {

QPixmap grabDesktop()
{
    // On X11 the desktop widget is the root window, which spans every screen.
    return QGuiApplication::primaryScreen()->grabWindow(QApplication::desktop()->winId());
}

bool hasCompositor()
{
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}

void flushWindowChanges()
{
    QGuiApplication::sync();
}

} // namespace platform

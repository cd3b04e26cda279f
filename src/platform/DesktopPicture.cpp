#include "platform/DesktopPicture.h"

#include "platform/DesktopPortal.h"
#include "platform/PortalPictures.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QScreen>
#include <QX11Info>

namespace platform {
namespace {

QPixmap grabRootWindow()
{
    // On X11 the desktop widget is the root window, which spans every screen.
    return QGuiApplication::primaryScreen()->grabWindow(QApplication::desktop()->winId());
}

DesktopPicture portalPicture()
{
    QString missing;
    const QImage shot = portal::screenshot(missing);
    if (shot.isNull())
        return {{}, missing};
    const QScreen& screen = *QGuiApplication::primaryScreen();
    return {QPixmap::fromImage(
                fittedToDesktop(shot, screen.virtualGeometry().size(), screen.devicePixelRatio())),
            {}};
}

} // namespace

DesktopPicture grabDesktop()
{
    if (portal::isWaylandSession())
        return portalPicture();
    const QPixmap root = grabRootWindow();
    if (!root.isNull() && !isAllBlack(root.toImage()))
        return {root, {}};
    // A compositor may keep the desktop's pixels from the X server, which then gives black.
    if (DesktopPicture shot = portalPicture(); !shot.isNull())
        return shot;
    // Without a portal, black is what the X server shows.
    if (!root.isNull())
        return {root, {}};
    return {{}, "the X server gave no picture of the desktop"};
}

bool hasCompositor()
{
    // A Wayland compositor shows the translucent windows of XWayland over the desktop.
    return !QX11Info::isPlatformX11() || portal::isWaylandSession()
           || QX11Info::isCompositingManagerRunning();
}

bool hasSeeThroughFullScreen()
{
    return hasCompositor() && !portal::isWaylandSession();
}

void flushWindowChanges()
{
    QGuiApplication::sync();
}

} // namespace platform

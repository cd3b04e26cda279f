#include "foundation/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

QRect desktopRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

int desktopWidth()
{
    return desktopRect().width();
}

int desktopHeight()
{
    return desktopRect().height();
}

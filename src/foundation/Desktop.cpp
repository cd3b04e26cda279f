/*
 * Reads the desktop's bounds through the primary screen, and uses a picture's device pixel ratio
 * to go between its pixels and the interface's points.
 */
#include "foundation/Desktop.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QRect desktopRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle is null, and the width and height taken from it are 0.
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

QPixmap atInterfaceSize(const QPixmap& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio == 1 || picture.isNull())
        return picture;
    QPixmap scaled = picture.scaled((QSizeF(picture.size()) / ratio).toSize(),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1);
    return scaled;
}

QRectF pixelsOf(const QPixmap& picture, const QRectF& area)
{
    const qreal ratio = picture.devicePixelRatio();
    // At a ratio of 1.5, an area at (10, 20) of 100 by 40 points becomes (15, 30) and 150 by 60
    // pixels.
    return {area.topLeft() * ratio, area.size() * ratio};
}

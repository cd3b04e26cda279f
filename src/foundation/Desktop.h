#pragma once

#include <QRect>

class QPixmap;
class QRectF;

/// The whole desktop, across all screens, in pixels.
QRect desktopRect();
int desktopWidth();
int desktopHeight();

/// A picture of the screen at the size that the interface gives it, one pixel to a point: what a
/// lesson keeps of it, whatever the screen's scale.
QPixmap atInterfaceSize(const QPixmap& picture);

/// The part of a picture of the screen that shows `area`, given in the interface's points.
QRectF pixelsOf(const QPixmap& picture, const QRectF& area);

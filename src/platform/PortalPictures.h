#pragma once

#include <QImage>

namespace platform {

/// Whether not one pixel has colour: what an X server gives of a desktop that a Wayland
/// compositor keeps to itself.
bool isAllBlack(const QImage& picture);

/// The portal's picture has the output's device pixels, which a scaled desktop has fewer or more
/// of than `desktop`, its size as the program sees it.
QImage fittedToDesktop(const QImage& picture, const QSize& desktop, qreal devicePixelRatio);

} // namespace platform

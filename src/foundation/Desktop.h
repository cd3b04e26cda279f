#pragma once

#include <QRect>

/// The whole desktop, across all screens, in pixels.
QRect desktopRect();
int desktopWidth();
int desktopHeight();

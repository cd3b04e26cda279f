#pragma once

class QImage;
class QPoint;
class QWidget;

namespace platform {

/// Puts pixels straight onto the X11 window that shows `widget`, ahead of the widget's own paint,
/// which is to paint the same pixels there: a pen's ink then reaches the screen without waiting for
/// Qt's update pass, paint and flush.
///
/// Only the opaque pixels of `pixels`, a picture in the widget's device pixels whose top left
/// corner is at `at` in the widget, are put, and only where the widget shows: within its parents
/// and under no widget stacked above it (other windows are the X server's to keep clear). False,
/// with nothing put, in a Wayland session, where no X11 window that Qt paints from memory shows
/// the widget, where the window's pixels are not 8-bit red, green and blue, or where the widget's
/// points don't fall on whole pixels of it.
bool putAheadOfPaint(QWidget& widget, const QImage& pixels, const QPoint& at);

} // namespace platform

#pragma once

#include <QColor>
#include <QImage>

/// The Wayland compositor of the session, which alone sees the pixels of its output.
namespace compositor {

/// What the output shows, taken by the compositor's own screenshot tool, in the output's own
/// pixels: on a scaled output or a board that scales itself, more than one to a point.
QImage picture();

/// How many pixels of the output a point of the board's is across.
double scale();
/// Where a point of the board's lies in picture().
QPoint onOutput(QPoint point);
/// What picture() shows of the board's `area`, one pixel to a point.
QImage pictureOf(const QRect& area);

/// The desktop behind all windows becomes this colour.
void paintDesktop(const QColor& color);

/// Waits until the output shows `color` at the board's `point`.
[[nodiscard]] bool shows(const QColor& color, QPoint point, int tolerance = 8);

} // namespace compositor

#pragma once

#include <QColor>
#include <QImage>

/// The Wayland compositor of the session, which alone sees the pixels of its output.
namespace compositor {

/// What the output shows, taken by the compositor's own screenshot tool.
QImage picture();

/// The desktop behind all windows becomes this colour.
void paintDesktop(const QColor& color);

/// Waits until the output shows `color` at `point`.
[[nodiscard]] bool shows(const QColor& color, QPoint point, int tolerance = 8);

} // namespace compositor

#pragma once

#include <QColor>
#include <QPolygon>
#include <QStringList>

/// The teacher's hands and eyes: real X input and the pixels of the display.
namespace desktop {

/// Runs a tool to its end and gives what it printed.
QString run(const QString& tool, const QStringList& arguments);

void drag(const QPolygon& path);
void tap(QPoint point);
/// Draws a level stroke through `middle`, and waits for its ink.
[[nodiscard]] bool writeAt(QPoint middle);
/// `keys` as xdotool names them: "Return", "ctrl+a".
void press(const QString& keys);
void type(const QString& text);

/// The id of the window that has the keyboard; 0 when none has.
qulonglong activeWindow();
QString activeTitle();

/// Waits until `color` is on the display within a few pixels of `point`.
[[nodiscard]] bool shows(const QColor& color, QPoint point);

} // namespace desktop

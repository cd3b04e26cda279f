#pragma once

#include <QColor>
#include <QPolygon>
#include <QStringList>

/// The teacher's hands and eyes: real X input and the pixels of the display. Points are the
/// board's own, which the display's scale enlarges.
namespace desktop {

/// How much larger the display is than the board's own sizes: TABULO_TEST_SCALE, else 1.
double scale();
/// Where a point of the board's lies on the display.
QPoint onDisplay(QPoint point);

/// Runs a tool to its end and gives what it printed.
QString run(const QString& tool, const QStringList& arguments);

void drag(const QPolygon& path);
/// As drag(), but the button stays down until lift().
void hold(const QPolygon& path);
void lift();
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

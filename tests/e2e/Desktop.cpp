/*
 * Works a program from outside: xdotool sends the mouse and keys, and screen pixels show the
 * result. Callers give points unscaled, and these are converted just before use. A hold leaves the
 * button down until lift is called.
 */
#include "e2e/Desktop.h"

#include "support/Images.h"
#include "support/Wait.h"

#include <QProcess>

#include <cmath>

namespace desktop {
namespace {

// Unscaled too: at a scale of 2 it becomes 6, a square of 13 by 13 pixels.
constexpr int kReach = 3;
// A thin line is blended with what lies under it.
constexpr int kColorTolerance = 24;

void sendInput(const QStringList& commands)
{
    // One xdotool run takes the whole chain in order, and execute returns only when it has ended.
    EXPECT_EQ(QProcess::execute("xdotool", commands), 0) << qUtf8Printable(commands.join(' '));
}

QStringList moveTo(QPoint point)
{
    const QPoint there = onDisplay(point);
    return {"mousemove", QString::number(there.x()), QString::number(there.y())};
}

} // namespace

double scale()
{
    // Unset or unreadable text converts to 0, which falls back to 1.
    const double scale = qEnvironmentVariable("TABULO_TEST_SCALE").toDouble();
    return scale > 0 ? scale : 1;
}

QPoint onDisplay(QPoint point)
{
    return (QPointF(point) * scale()).toPoint();
}

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(-1)) << qPrintable(tool + ": " + process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void hold(const QPolygon& path)
{
    // The path needs at least one point; with just one, nothing moves after the press.
    QStringList commands = moveTo(path.first()) << "mousedown"
                                                << "1";
    for (const QPoint point : path.mid(1))
        commands << moveTo(point);
    sendInput(commands);
}

void lift()
{
    sendInput({"mouseup", "1"});
}

void drag(const QPolygon& path)
{
    hold(path);
    lift();
}

void tap(QPoint point)
{
    drag(QVector{point});
}

bool writeAt(QPoint middle)
{
    QPolygon path;
    // 21 points, 10 apart, with the middle one on the stroke.
    for (int dx = -100; dx <= 100; dx += 10)
        path << middle + QPoint(dx, 0);
    drag(path);
    return shows(Qt::black, middle);
}

void press(const QString& keys)
{
    sendInput({"key", keys});
}

void type(const QString& text)
{
    // The "--" ends the options, so text may begin with a hyphen.
    sendInput({"type", "--", text});
}

qulonglong activeWindow()
{
    return run("xdotool", {"getactivewindow"}).toULongLong();
}

QString activeTitle()
{
    return run("xdotool", {"getactivewindow", "getwindowname"});
}

bool shows(const QColor& color, QPoint point)
{
    return waitFor([&] {
        const QImage display = displayPixels();
        const int reach = int(std::lround(kReach * scale()));
        const QPoint there = onDisplay(point);
        // Clipped to the display; a point well outside leaves an empty area, which never matches.
        const QRect area =
            QRect(there - QPoint(reach, reach), there + QPoint(reach, reach)) & display.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (colorsMatch(display.pixelColor(x, y), color, kColorTolerance))
                    return true;
            }
        }
        return false;
    });
}

} // namespace desktop

/*
 * Looks at the display through grim and colours the desktop through swaymsg, so the answers come
 * from the compositor and not from Qt. Everything measured rests on picture(): scale() compares
 * its width with the primary screen's, and onOutput() uses that factor to find the pixels for
 * pictureOf() and shows().
 */
#include "Compositor.h"

#include "support/Images.h"
#include "support/Wait.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

namespace compositor {

QImage picture()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("output.png");
    EXPECT_EQ(QProcess::execute("grim", {file}), 0);
    return QImage(file);
}

double scale()
{
    // Measured at the first call and kept for the whole process. An output 2880 pixels wide under
    // a screen of 1920 points gives 1.5.
    static const double scale = [] {
        const double points = QGuiApplication::primaryScreen()->geometry().width();
        return points > 0 ? picture().width() / points : 1;
    }();
    return scale;
}

QPoint onOutput(QPoint point)
{
    return (QPointF(point) * scale()).toPoint();
}

QImage pictureOf(const QRect& area)
{
    const QRect pixels(onOutput(area.topLeft()), area.size() * scale());
    // One of the pixels that make up a point, not a blend of them: colours stay as they are.
    return picture().copy(pixels).scaled(area.size(), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
}

void paintDesktop(const QColor& color)
{
    QProcess swaymsg;
    swaymsg.start("swaymsg", {"output * bg " + color.name() + " solid_color"});
    EXPECT_TRUE(swaymsg.waitForFinished() && swaymsg.exitCode() == 0);
}

bool shows(const QColor& color, QPoint point, int tolerance)
{
    return waitFor(
        [&] { return colorsMatch(picture().pixelColor(onOutput(point)), color, tolerance); });
}

} // namespace compositor

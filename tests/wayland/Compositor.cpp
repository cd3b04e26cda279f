#include "Compositor.h"

#include "support/Images.h"
#include "support/Wait.h"

#include <QProcess>
#include <QTemporaryDir>

namespace compositor {

QImage picture()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("output.png");
    EXPECT_EQ(QProcess::execute("grim", {file}), 0);
    return QImage(file);
}

void paintDesktop(const QColor& color)
{
    QProcess swaymsg;
    swaymsg.start("swaymsg", {"output * bg " + color.name() + " solid_color"});
    EXPECT_TRUE(swaymsg.waitForFinished() && swaymsg.exitCode() == 0);
}

bool shows(const QColor& color, QPoint point, int tolerance)
{
    return waitFor([&] { return colorsMatch(picture().pixelColor(point), color, tolerance); });
}

} // namespace compositor

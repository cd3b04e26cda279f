#include "platform/InterfaceScale.h"

#include <QByteArray>
#include <QRegularExpression>

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kBaseDpi = 96;
constexpr double kBaseWidth = 1920;
constexpr double kBaseHeight = 1080;

/// Any of these means that the session has chosen Qt's scale itself.
constexpr const char* kQtScaleVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                             "QT_AUTO_SCREEN_SCALE_FACTOR",
                                             "QT_ENABLE_HIGHDPI_SCALING"};

ScaleRequest sessionRequest()
{
    ScaleRequest request;
    request.gdkScale = qEnvironmentVariableIntValue("GDK_SCALE");
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return request;
    request.xftDpi = xftDpiIn(XResourceManagerString(display));
    const int screen = DefaultScreen(display);
    request.screen = QSize(DisplayWidth(display, screen), DisplayHeight(display, screen));
    XCloseDisplay(display);
    return request;
}

} // namespace

double xftDpiIn(const QByteArray& resources)
{
    static const QRegularExpression line(R"(^Xft\.dpi:\s*([0-9]+(\.[0-9]*)?)\s*$)",
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(resources));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

double interfaceScale(const ScaleRequest& request)
{
    double scale = 1;
    if (request.gdkScale > 0)
        scale = std::max(scale, double(request.gdkScale));
    if (request.xftDpi > 0 && std::isfinite(request.xftDpi))
        scale = std::max(scale, request.xftDpi / kBaseDpi);
    // Both ways: two screens side by side at 1080 lines are no larger a screen.
    if (!request.screen.isEmpty())
        scale = std::max(scale, std::min(request.screen.width() / kBaseWidth,
                                         request.screen.height() / kBaseHeight));
    // A hundredth is finer than a pixel on any screen, and keeps the figure readable.
    return std::round(std::min(scale, 8.0) * 100) / 100;
}

double applyInterfaceScale()
{
    for (const char* variable : kQtScaleVariables) {
        if (qEnvironmentVariableIsSet(variable))
            return 1;
    }
    const double scale = interfaceScale(sessionRequest());
    if (scale == 1)
        return 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    // Qt's scale enlarges fonts too, so they are sized as on a screen that asks for no scale.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray::number(int(kBaseDpi)));
    return scale;
}

} // namespace platform

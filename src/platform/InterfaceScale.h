#pragma once

#include <QByteArray>
#include <QSize>

namespace platform {

/// What the session and the screen ask of the interface's size. Sizes in the program are logical
/// pixels at 1080 lines; Qt's device pixel ratio carries them to the screen.
struct ScaleRequest
{
    int gdkScale = 0;  ///< GDK_SCALE, 0 when unset
    double xftDpi = 0; ///< the session's Xft.dpi resource, 0 when unset
    QSize screen;      ///< the X screen, in device pixels
};

/// The Xft.dpi in the X resources of a session, 0 when they set none.
double xftDpiIn(const QByteArray& resources);

/// The desktop's own scale, and at least what keeps the proportions of a 1920x1080 screen, so
/// that a larger screen shows the interface as large. Never below 1.
double interfaceScale(const ScaleRequest& request);

/// To be called before the application object exists. When the session has not set Qt's own scale,
/// sets it from the session and the screen, and holds fonts at the size that goes with it.
/// Gives the scale it set, or 1 when it left Qt alone.
double applyInterfaceScale();

} // namespace platform

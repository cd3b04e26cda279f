#pragma once

#include <QPoint>

namespace platform {

// Input that every program on the desktop takes for the user's own. For the GUI thread; without
// X11 or its test extension nothing happens.

/// `point` is on the desktop.
void injectPointerMove(const QPoint& point);
void injectLeftButton(bool down);

} // namespace platform

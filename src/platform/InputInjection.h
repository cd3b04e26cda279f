#pragma once

#include <QPoint>

namespace platform {

// Input that every program on the desktop takes for the user's own. For the GUI thread; without
// X11 or its test extension nothing happens.

/// `point` is on the desktop, in the interface's points.
void injectPointerMove(const QPoint& point);
/// Returns once the X server has taken the change, so that no input sent after it can overtake
/// it, however fast it follows.
void injectLeftButton(bool down);

} // namespace platform

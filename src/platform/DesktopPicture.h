#pragma once

class QPixmap;

namespace platform {

/// What the screens show now.
QPixmap grabDesktop();

/// Has the display carry out the showing and hiding of windows that was asked for so far.
void flushWindowChanges();

} // namespace platform

#pragma once

class QPixmap;

namespace platform {

/// What the screens show now.
QPixmap grabDesktop();

/// Whether a translucent window shows what lies beneath it. Without a compositor it is black.
bool hasCompositor();

/// Has the display carry out the showing and hiding of windows that was asked for so far.
void flushWindowChanges();

} // namespace platform

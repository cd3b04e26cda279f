#pragma once

class QWidget;

namespace platform {

/// Makes a window without a parent come above the program's front window, even a full-screen one.
/// Call it before each showing.
void keepInFront(QWidget& window);

} // namespace platform

#pragma once

#include <QString>

/// Saves the screen as a JPEG file on the user's desktop, named after the time. It replaces no
/// file. Returns the reason of a failure, or nothing.
[[nodiscard]] QString saveScreenshot();

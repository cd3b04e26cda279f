#pragma once

namespace platform {

/// Starts the system writing out to its disk what the file open as `handle` has been given so
/// far, and returns without waiting, so that a sync at the end waits only for the rest.
void startWritingOut(int handle);

} // namespace platform

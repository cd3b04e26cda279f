#pragma once

#include <QString>

namespace platform {

/// This user's own folder under the system's temp folder, made on demand; no trailing slash.
/// Empty when it can't be made, or when a link or someone else's folder has taken its name.
QString privateTempFolder();

/// Where to write the file or folder `relative` of the program folder: there when that is allowed,
/// else under the user's data folder. The folders above it are made.
QString writableProgramPath(const QString& relative);

} // namespace platform

#pragma once

class QString;

/// Copies a file. A target that exists is replaced only once the copy is complete.
[[nodiscard]] bool copySafely(const QString& sourcePath, const QString& targetPath);

#pragma once

#include <QString>

namespace platform {

/// Holds the file at a path open while a new one is renamed over it. The rename then leaves the
/// old file's room to be freed when the last hold goes, and this lets go of it on a thread of its
/// own: for a lesson of 23 MB, freeing it took 12 ms inside the rename.
class ReplacedFile
{
public:
    /// Holds nothing when there is no file at `path` yet.
    explicit ReplacedFile(const QString& path);
    ~ReplacedFile();

    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    bool isHeld() const { return m_handle >= 0; }

private:
    int m_handle = -1;
};

} // namespace platform

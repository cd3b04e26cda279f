#pragma once

#include <QLockFile>

#include <optional>

namespace platform {

/// Holds a name for as long as it lives, so that a second copy of a program can tell it is one.
/// A crash frees the name.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);

    /// False only when another holder is known: a lock that can't be made keeps nobody out.
    bool isFirst() const { return m_first; }

private:
    std::optional<QLockFile> m_lock;
    bool m_first = true;
};

} // namespace platform

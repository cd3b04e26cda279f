#pragma once

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

struct BrowserPage
{
    QString title;
    QPoint scroll;
};

/// Tells how far the page in the topmost web browser is scrolled. Any one thread may ask.
class BrowserScroll
{
public:
    virtual ~BrowserScroll() = default;

    /// Nothing while no browser is open; an empty page when it can't be read.
    virtual std::optional<BrowserPage> read() = 0;
};

/// Null where no browser tells, and none on Linux does.
inline std::unique_ptr<BrowserScroll> openBrowserScroll()
{
    return nullptr;
}

} // namespace platform

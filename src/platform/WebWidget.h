#pragma once

#include <QUrl>

#include <functional>

class QWidget;

namespace platform {

/// A web view among widgets.
class WebWidget
{
public:
    /// The view itself, which its parent widget owns. Deleting the widget deletes this object.
    virtual QWidget* widget() = 0;

    virtual void load(const QUrl& address) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    /// The encoding of a page that names none.
    virtual void setDefaultTextEncoding(const QString& encoding) = 0;
    /// From now on a clicked link is not followed but handed to `clicked`.
    virtual void delegateLinks(std::function<void(const QUrl&)> clicked) = 0;

protected:
    ~WebWidget() = default;
};

} // namespace platform

#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QGraphicsWidget;

namespace platform {

/// A web view inside an object. Its scripts and plug-ins run, but its pages can't read local
/// files; selecting it selects the object it lies in, and its context menu is the board's. It is
/// painted like any item, so thumbnails and exports show it, and a page that names no colours is
/// black on white.
class WebItem
{
public:
    enum class Action { Reload, Back, Forward };

    /// The view itself, a child of the item it was made for, which owns it. Deleting the widget
    /// deletes this object.
    virtual QGraphicsWidget* widget() = 0;

    virtual QString title() const = 0;
    virtual void load(const QUrl& address) = 0;
    virtual void setHtml(const QString& html, const QUrl& base) = 0;
    virtual void trigger(Action action) = 0;
    /// Runs the script in the page's main frame.
    virtual void runScript(const QString& script) = 0;
    /// Lets the page's own inspector be opened.
    virtual void enableDeveloperExtras() = 0;
    /// From now on a clicked link is not followed but handed to `clicked`.
    virtual void delegateLinks(std::function<void(const QUrl&)> clicked) = 0;

protected:
    ~WebItem() = default;
};

} // namespace platform

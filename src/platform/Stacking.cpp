/*
 * Picks the program's front window and makes it the transient parent of a window that has no
 * parent.
 */
#include "platform/Stacking.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

QWidget* frontWindow(const QWidget& except)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    // The order of search is modal, active, full-screen, then the rest in Qt's order. The first
    // two may be null, which the loop skips.
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QWidget* window) { return window->isFullScreen(); });
    windows.prepend(QApplication::activeWindow());
    windows.prepend(QApplication::activeModalWidget());

    for (QWidget* window : qAsConst(windows)) {
        if (window && window != &except && window->isVisible() && window->isEnabled()
            && !window->isMinimized() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip)
            return window;
    }
    return nullptr;
}

} // namespace

void keepInFront(QWidget& window)
{
    if (window.parentWidget())
        return;
    // Only a transient is stacked above a full-screen window; "stay on top" is not enough.
    const QWidget* front = frontWindow(window);
    // This creates the native window; before that, windowHandle() can be null. Without a front
    // window an earlier transient parent is cleared.
    window.winId();
    window.windowHandle()->setTransientParent(front ? front->windowHandle() : nullptr);
}

} // namespace platform

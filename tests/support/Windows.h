#pragma once

#include <QApplication>
#include <QWidget>

/// The shown top-level window of that class, or null when there is none.
template <typename Window>
Window* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

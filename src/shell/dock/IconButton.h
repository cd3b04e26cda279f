#pragma once

#include <QPushButton>

/// A button of a panel's top row: an icon alone, and no wider than that needs.
class IconButton : public QPushButton
{
public:
    explicit IconButton(const QString& icon) : QPushButton(QIcon(icon), QString())
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
};

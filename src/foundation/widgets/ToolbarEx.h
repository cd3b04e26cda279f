#pragma once

#include "foundation/widgets/ActionIndex.h"

#include <QToolBar>

/// A tool bar whose buttons are known by their command's id. It has no handle to drag it by.
class ToolbarEx : public QToolBar, public ActionIndex
{
    Q_OBJECT

public:
    ToolbarEx(const QString& title, ActionId textId, QWidget* parent = nullptr);
    explicit ToolbarEx(QWidget* parent = nullptr, ActionId textId = ActionId::None);

    QAction* addAction(const QIcon& icon, const QString& text, ActionId id);

    /// A text that the language in force lacks stays as it is.
    void retranslate();
};

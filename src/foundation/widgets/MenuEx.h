#pragma once

#include "foundation/widgets/ActionIndex.h"

#include <QMenu>

/// A menu whose entries are known by their command's id.
class MenuEx : public QMenu, public ActionIndex
{
    Q_OBJECT

public:
    MenuEx(const QString& title, ActionId textId, QWidget* parent = nullptr);
    explicit MenuEx(ActionId textId, QWidget* parent = nullptr);

    QAction* addAction(const QIcon& icon, const QString& text, ActionId id);
    QAction* addAction(const QString& text, ActionId id);
    /// The entry's id is the sub-menu's text id.
    QAction* addMenu(MenuEx* menu);

    /// A text that the language in force lacks stays as it is.
    void retranslate();
};

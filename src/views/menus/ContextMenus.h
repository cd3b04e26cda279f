#pragma once

#include "foundation/ActionId.h"

#include <QPointer>
#include <QTimer>

#include <array>

class BaseObject;
class CommandTable;
class FigureObject;
class GraphicsView;
class MenuEx;
class TableObject;
class TextObject;

/// The board's pop-up menus, and the commands that act on the object under the last of them.
class ContextMenus : public QObject
{
    Q_OBJECT

public:
    explicit ContextMenus(GraphicsView& view);

    void addCommands(CommandTable& commands);

    /// Shows the menu that suits `obj`, which may be null, and returns at once.
    void popMenu(BaseObject* obj, const QPoint& pt);
    /// Switches the menus off, or on again.
    void toggleMenus() { m_menusEnabled = !m_menusEnabled; }
    void retranslateMenus();

    /// Announces which edit and page commands are enabled.
    void resetActionEnable();

    /// The text that the last text menu was opened on; null unless it is on the current page.
    TextObject* menuTextItem() const;

signals:
    void enableAction(ActionId id, bool enable);

private:
    enum Kind { General, Table, Text, Triangle, KindCount };

    MenuEx* menuFor(BaseObject* obj);
    MenuEx* objectMenu(Kind kind);
    MenuEx* tableMenu(const TableObject& table);
    MenuEx* builtMenu(Kind kind);
    bool isShown(const BaseObject* object) const;

    GraphicsView& m_view;
    bool m_menusEnabled = true;
    std::array<MenuEx*, KindCount> m_menus{};
    QPointer<TableObject> m_menuTable;
    QPointer<TextObject> m_menuTextItem;
    QPointer<FigureObject> m_menuTriangle;
    QTimer m_selectionSettled;
};

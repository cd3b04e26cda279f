/*
 * Builds the board's pop-up menus on first use and keeps them. A page's popMenu signal leads to
 * menuFor(), which picks a menu to suit the object, remembers a table in edit mode, a text or a
 * triangle as the target, and has the entries enabled or disabled before the menu appears. A
 * chosen entry goes to the view as a command id. The cell and circle commands registered here act
 * on the remembered target, provided that it is still on the current page. Changes of selection or
 * page also announce the enabled states by signal.
 */
#include "views/menus/ContextMenus.h"

#include "elements/content/TextObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/TableObject.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MenuEx.h"
#include "pages/FigureMaker.h"
#include "pages/PageScene.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"
#include "views/menus/ActionStates.h"

namespace {
// One row of a menu table. The defaults make an empty row a separator, and a null icon stands for
// none.
struct Entry
{
    ActionId id = ActionId::None; ///< none for a separator
    const char* text = nullptr;
    const char* icon = nullptr;
    ActionId subMenu = ActionId::None; ///< the earlier entry that this one lies under
};

constexpr Entry kSeparator;

// The row of a submenu has to come before the rows that lie under it, because addEntries() looks
// for the parent among the actions already added.
constexpr Entry kObjectEntries[] = {
    {ActionId::FirstPage, "Home Page", ":/UI/Icon/view_home.png"},
    {ActionId::LastPage, "End Page", ":/UI/Icon/view_end.png"},
    kSeparator,
    {ActionId::Copy, "Copy", ":/UI/Icon/edit_copy.png"},
    {ActionId::Cut, "Cut", ":/UI/Icon/edit_cut.png"},
    {ActionId::Paste, "Paste", ":/UI/Icon/edit_paste.png"},
    {ActionId::Clone, "Clone", ":/UI/Icon/edit_clone.png"},
    {ActionId::Lock, "Lock", ":/UI/Icon/edit_lock.png"},
    {ActionId::Delete, "Delete", ":/UI/Icon/edit_delete.png"},
    kSeparator,
    {ActionId::CombineMenu, "Combine", ":/UI/Icon/edit_combine.png"},
    {ActionId::Combine, "Combine", ":/UI/Icon/edit_combine.png", ActionId::CombineMenu},
    {ActionId::BreakCombine, "Cancel", nullptr, ActionId::CombineMenu},
    {ActionId::LayerMenu, "Layer", ":/UI/Icon/edit_layer.png"},
    {ActionId::BringToFront, "Top", nullptr, ActionId::LayerMenu},
    {ActionId::SendToBack, "Bottom", nullptr, ActionId::LayerMenu},
    {ActionId::BringForward, "Up", nullptr, ActionId::LayerMenu},
    {ActionId::SendBackward, "Down", nullptr, ActionId::LayerMenu},
    {ActionId::AlignMenu, "Alignment", ":/UI/Icon/edit_alignment.png"},
    {ActionId::AlignLeft, "Left Alignment", ":/UI/Icon/alignment_left.png", ActionId::AlignMenu},
    {ActionId::AlignTop, "Top Alignment", ":/UI/Icon/alignment_top.png", ActionId::AlignMenu},
    {ActionId::AlignRight, "Right Alignment", ":/UI/Icon/alignment_right.png", ActionId::AlignMenu},
    {ActionId::AlignBottom, "Bottom Alignment", ":/UI/Icon/alignment_bottom.png",
     ActionId::AlignMenu},
    kSeparator,
    {ActionId::Hide, "Hide", ":/UI/Icon/edit_hide.png"},
    {ActionId::ShowAll, "Show", ":/UI/Icon/edit_show.png"},
    {ActionId::EditLinker, "Linker", ":/UI/Icon/edit_linker.png"},
};

constexpr Entry kGeneralEntries[] = {
    {ActionId::EditAnimation, "Animate", ":/UI/Icon/edit_animate.png"},
};

constexpr Entry kTextEntries[] = {
    kSeparator,
    {ActionId::SpeakText, "Reading", ":/UI/Icon/edit_reading.png"},
    {ActionId::AddPinyin, "spell", ":/UI/Icon/edit_spell.png"},
};

constexpr Entry kTriangleEntries[] = {
    kSeparator,
    {ActionId::Circumcircle, "Circumradius", ":/UI/Icon/waijieyuan.png"},
    {ActionId::Incircle, "Incircle", ":/UI/Icon/neiqieyuan.png"},
};

struct CellCommand
{
    ActionId id;
    const char* text;
    void (*run)(TableObject&);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr CellCommand kCellCommands[] = {
    {ActionId::MergeCells, "Merge", [](TableObject& table) { table.mergeCells(); }},
    {ActionId::BreakRow, "Break Row", [](TableObject& table) { table.breakRow(); }},
    {ActionId::BreakColumn, "Break Column", [](TableObject& table) { table.breakColumn(); }},
    {ActionId::InsertRow, "Insert Row", [](TableObject& table) { table.insertRow(); }},
    {ActionId::InsertColumn, "Insert Column", [](TableObject& table) { table.insertColumn(); }},
    {ActionId::DeleteRow, "Delete Row", [](TableObject& table) { table.deleteRow(); }},
    {ActionId::DeleteColumn, "Delete Column", [](TableObject& table) { table.deleteColumn(); }},
};

constexpr std::pair<ActionId, void (FigureMaker::*)(const FigureObject&)> kCircleCommands[] = {
    {ActionId::Circumcircle, &FigureMaker::addCircumcircle},
    {ActionId::Incircle, &FigureMaker::addIncircle},
};

// A row becomes a submenu when another row of the same table names it as its subMenu. CombineMenu
// is named by Combine and BreakCombine, so it becomes a MenuEx; Combine then finds that action
// through findAction() and is added inside it; Copy is named by no row and names none, so it goes
// into the menu itself.
template <size_t Count>
void addEntries(MenuEx& menu, const Entry (&entries)[Count])
{
    for (const Entry& entry : entries) {
        if (entry.id == ActionId::None) {
            menu.addSeparator();
            continue;
        }
        const QString text = uiText(entry.id, entry.text);
        const QIcon icon = entry.icon ? QIcon(entry.icon) : QIcon();
        const auto liesUnder = [&entry](const Entry& other) { return other.subMenu == entry.id; };
        if (std::any_of(entries, entries + Count, liesUnder))
            menu.addMenu(new MenuEx(text, entry.id, &menu))->setIcon(icon);
        else if (const QAction* above = menu.findAction(entry.subMenu))
            static_cast<MenuEx*>(above->menu())->addAction(icon, text, entry.id);
        else
            menu.addAction(icon, text, entry.id);
    }
}
} // namespace

ContextMenus::ContextMenus(GraphicsView& view) : QObject(&view), m_view(view)
{
    // A rubber band changes the selection once for each object that it takes.
    m_selectionSettled.setSingleShot(true);
    connect(&m_selectionSettled, &QTimer::timeout, this, &ContextMenus::resetActionEnable);

    connect(&view.lesson(), &Lesson::pageJoined, this, [this](PageScene* page) {
        connect(page, &PageScene::popMenu, this, &ContextMenus::popMenu);
        // The interval is left at 0, and start() on a running timer starts it anew. Ten selection
        // changes within one event therefore lead to a single resetActionEnable(), once control is
        // back in the event loop.
        connect(page, &PageScene::resetActionEnable, &m_selectionSettled,
                qOverload<>(&QTimer::start));
    });
    connect(&view, &GraphicsView::currentPageChanged, this, &ContextMenus::resetActionEnable);
}

// Registers the commands whose target is the object remembered by menuFor(). They do nothing when
// that object is gone or isn't on the current page.
void ContextMenus::addCommands(CommandTable& commands)
{
    commands.add(ActionId::EditMenu, [this] { resetActionEnable(); });
    for (const CellCommand& command : kCellCommands) {
        // The lambda outlives the loop, but the reference it captures is to an element of a static
        // table, which lives as long as the program.
        commands.add(command.id, [this, &command] {
            if (isShown(m_menuTable))
                command.run(*m_menuTable);
        });
    }
    for (const auto& command : kCircleCommands) {
        commands.add(command.first, [this, &command] {
            // popup() doesn't wait for a choice, so the triangle may have been deleted, or its
            // page left, since the menu was opened.
            if (!isShown(m_menuTriangle))
                return;
            // isShown() has just found the triangle on the current page, so the circle is added to
            // the page that holds it.
            PageScene& page = *m_view.currentPage();
            (FigureMaker(page, page.editor()).*command.second)(*m_menuTriangle);
        });
    }
}

// The point is in screen coordinates, as QMenu::popup() expects.
void ContextMenus::popMenu(BaseObject* obj, const QPoint& pt)
{
    if (m_menusEnabled)
        menuFor(obj)->popup(pt);
}

void ContextMenus::retranslateMenus()
{
    for (MenuEx* menu : m_menus) {
        // A slot stays null until its menu is first opened; that menu gets its texts when it is
        // built.
        if (menu)
            menu->retranslate();
    }
}

void ContextMenus::resetActionEnable()
{
    for (const ActionState& state : actionStates(m_view.lesson()))
        emit enableAction(state.id, state.enabled);
}

TextObject* ContextMenus::menuTextItem() const
{
    return isShown(m_menuTextItem) ? m_menuTextItem.data() : nullptr;
}

// A table outside edit mode and a null object both end at the general menu. Each target is
// replaced only when a menu of its own kind is opened, so the other two may be left over from
// earlier menus; that is why the users of a target go through isShown().
MenuEx* ContextMenus::menuFor(BaseObject* obj)
{
    if (auto* table = qobject_cast<TableObject*>(obj); table && table->isEditMode()) {
        m_menuTable = table;
        return tableMenu(*table);
    }
    // The static_cast relies on ObjectType::Text being reported by TextObject alone.
    if (obj && obj->objectType() == ObjectType::Text) {
        m_menuTextItem = static_cast<TextObject*>(obj);
        return objectMenu(Text);
    }
    auto* figure = qobject_cast<FigureObject*>(obj);
    if (figure && figure->figureKind() == FigureKind::Triangle) {
        m_menuTriangle = figure;
        return objectMenu(Triangle);
    }
    return objectMenu(General);
}

// A menu is reused between openings, so its states are set anew each time. Hide and EditAnimation
// come after the loop because their rules must win over what it sets: with three objects selected
// Hide is off and EditAnimation on, with none both are off.
MenuEx* ContextMenus::objectMenu(Kind kind)
{
    MenuEx* menu = builtMenu(kind);
    for (const ActionState& state : actionStates(m_view.lesson()))
        menu->enableAction(state.id, state.enabled);
    const int selected = m_view.currentPage()->selectedObjects().size();
    menu->enableAction(ActionId::Hide, selected == 1);
    menu->enableAction(ActionId::EditAnimation, selected > 0);
    return menu;
}

// The loop gives every cell command the rule for one selected cell, MergeCells included; the line
// after it then replaces that with the rule for several, so the order matters.
MenuEx* ContextMenus::tableMenu(const TableObject& table)
{
    MenuEx* menu = builtMenu(Table);
    for (const CellCommand& command : kCellCommands)
        menu->enableAction(command.id, table.hasOneSelectedCell());
    menu->enableAction(ActionId::MergeCells, table.hasManySelectedCells());
    return menu;
}

MenuEx* ContextMenus::builtMenu(Kind kind)
{
    // A reference to the slot, so that the assignment below also stores the new menu for the next
    // call.
    MenuEx*& menu = m_menus[kind];
    if (menu)
        return menu;

    menu = new MenuEx(ActionId::None, &m_view);
    // QMenu reports the actions of its submenus through its own triggered signal too, so this one
    // connection also serves the entries under CombineMenu, LayerMenu and AlignMenu.
    connect(menu, &QMenu::triggered, this,
            [this](const QAction* action) { m_view.actionClicked(MenuEx::idOf(action)); });
    if (kind == Table) {
        for (const CellCommand& command : kCellCommands)
            menu->addAction(uiText(command.id, command.text), command.id);
        return menu;
    }
    addEntries(*menu, kObjectEntries);
    if (kind == Text)
        addEntries(*menu, kTextEntries);
    else if (kind == Triangle)
        addEntries(*menu, kTriangleEntries);
    else
        addEntries(*menu, kGeneralEntries);
    return menu;
}

// Takes null, which is what a QPointer target holds once its object has been destroyed.
bool ContextMenus::isShown(const BaseObject* object) const
{
    return object && m_view.currentPage()->holds(object);
}

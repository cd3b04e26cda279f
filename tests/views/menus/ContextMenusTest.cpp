/*
 * Checks which entries the right-click menu offers, what they do, and how the cell editor and the
 * replay bar come and go. Menus are opened by a real right click, closed at once and then used
 * through their actions, so no test is held up by an open popup. Table tests first bring a table
 * into edit mode; from there a drag selects cells, and a further double click opens the editor.
 */
#include "views/menus/ContextMenus.h"

#include "../editing/EditingFixture.h"
#include "elements/content/TextObject.h"
#include "elements/shapes/TableObject.h"
#include "foundation/widgets/MenuEx.h"
#include "views/lesson/LessonDocument.h"
#include "views/menus/CellEditor.h"
#include "views/menus/ReplayBar.h"

namespace {
class ContextMenusTest : public EditingFixture
{
protected:
    /// Null when no menu came. It is closed again, and its entries still work.
    MenuEx* menuAt(const QPointF& point)
    {
        // The click returns with the menu still open, so it can be picked up as the active popup.
        // Without a popup the cast gets null and passes it on.
        click(view, point, Qt::RightButton);
        auto* menu = qobject_cast<MenuEx*>(QApplication::activePopupWidget());
        if (menu)
            menu->close();
        return menu;
    }

    // Keeps the order of the menu, which lets a test check the order along with the entries.
    // Separators are left out because they can count as enabled.
    static QStringList enabledIn(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                texts << action->text();
        }
        return texts;
    }

    void doubleClick(const QPointF& point)
    {
        // A double click reaches a widget as press, release, double click, release; the plain
        // click supplies the first two.
        click(view, point);
        sendMouse(view, QEvent::MouseButtonDblClick, point);
        sendMouse(view, QEvent::MouseButtonRelease, point);
    }

    TableObject* tableInEditMode()
    {
        command(ActionId::InsertTable);
        draw({100, 100}, {600, 400});
        // The newest object is the last in the list. It has to be selected before the double
        // click, which then starts the editing of the table and does not yet open a cell.
        auto* table = qobject_cast<TableObject*>(page().objects().last());
        select({table});
        doubleClick(kInFirstCell);
        return table;
    }

    // 30 right of and 15 below the corner where the table is drawn, so inside its top left cell.
    static constexpr QPointF kInFirstCell{130, 115};
    // Outside the table and the strokes drawn here. A right click on it leaves the selection
    // alone.
    static constexpr QPointF kEmptySpot{800, 600};
};
} // namespace

TEST_F(ContextMenusTest, EntriesFollowTheSelectionAndThePlaceInTheLesson)
{
    EXPECT_THAT(enabledIn(menuAt(kEmptySpot)), ElementsAre("Paste"));

    // "Home Page" is offered only from here on, as the lesson now shows a page other than its
    // first.
    command(ActionId::NewWhitePage);
    const ObjectList strokes{addStroke({100, 100}, {300, 100}), addStroke({150, 200}, {300, 200})};
    select(strokes);
    EXPECT_THAT(enabledIn(menuAt(kEmptySpot)),
                ElementsAre("Home Page", "Copy", "Cut", "Paste", "Clone", "Lock", "Delete",
                            "Combine", "Alignment", "Animate"));

    menuAt(kEmptySpot)->findAction(ActionId::Combine)->trigger();
    ASSERT_THAT(page().objects(), SizeIs(1));
    select(page().objects());
    const MenuEx* menu = menuAt(kEmptySpot);
    // These three come with a single object. The full list for the two strokes above does not have
    // them.
    EXPECT_THAT(enabledIn(menu), testing::IsSupersetOf({"Layer", "Hide", "Linker"}));
    EXPECT_THAT(enabledIn(menu->findAction(ActionId::CombineMenu)->menu()), ElementsAre("Cancel"));

    view.menus().toggleMenus();
    EXPECT_EQ(menuAt(kEmptySpot), nullptr);
}

TEST_F(ContextMenusTest, TriangleGetsItsCirclesOnlyWhileItIsOnTheBoard)
{
    command(ActionId::Triangle);
    draw({100, 100}, {400, 400});
    const MenuEx* menu = menuAt({250, 300});
    ASSERT_NE(menu->findAction(ActionId::Incircle), nullptr);
    menu->findAction(ActionId::Incircle)->trigger();
    menu->findAction(ActionId::Circumcircle)->trigger();
    ASSERT_THAT(page().objects(), SizeIs(3));
    // The circles are added in the order they were asked for: the incircle is object 1, the
    // circumcircle object 2, and the larger one encloses the smaller.
    EXPECT_TRUE(page().objects()[2]->sceneRect().contains(page().objects()[1]->sceneRect()));

    command(ActionId::NewWhitePage);
    // The triangle is still in the lesson, but on the page before, so the command has nothing to
    // work on.
    command(ActionId::Incircle);
    EXPECT_THAT(page().objects(), IsEmpty());
}

TEST_F(ContextMenusTest, TextMenuRemembersItsTextUntilThatIsGone)
{
    page().editor().addText("fractions", {200, 200});
    BaseObject* text = page().objects().first();
    EXPECT_NE(menuAt(text->sceneRect().center())->findAction(ActionId::SpeakText), nullptr);
    EXPECT_EQ(view.menus().menuTextItem(), text);
    command(ActionId::ClearPage);
    // The text is gone with its page content, and the menus must answer null and not keep its old
    // address.
    EXPECT_EQ(view.menus().menuTextItem(), nullptr);
}

TEST_F(ContextMenusTest, TableMenuActsOnTheSelectedCells)
{
    TableObject* table = tableInEditMode();
    const int cells = table->cells().size();
    // Ends 10 below the first cell and 30 in from its left edge, so the drag covers that cell and
    // the one under it.
    draw(kInFirstCell, table->cells().first().span.bottomLeft() + QPointF(30, 10));
    ASSERT_EQ(table->selectedCellCount(), 2);
    const MenuEx* menu = menuAt(kInFirstCell);
    EXPECT_THAT(enabledIn(menu), ElementsAre("Merge"));
    menu->findAction(ActionId::MergeCells)->trigger();
    EXPECT_EQ(table->cells().size(), cells - 1);
}

TEST_F(ContextMenusTest, TypedCellTextIsNeverLeftInTheEditor)
{
    // Each word is both the text to type and the name of the case in a failure message.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"press", [this] { click(view, kEmptySpot); }},
        {"save", [this] { view.document().saveTo(folder.filePath("a.iwb")); }},
        {"command", [this] { command(ActionId::Pencil); }},
        {"page", [this] { lesson().newWhitePage(); }},
    };
    auto* editor = view.findChild<CellEditor*>();
    for (const auto& [word, ending] : endings) {
        command(ActionId::NewWhitePage);
        const TableObject* table = tableInEditMode();
        doubleClick(kInFirstCell);
        QTest::keyClicks(editor, word);
        // The Up key must neither close the editor nor lose the text.
        QTest::keyClick(editor, Qt::Key_Up);
        ASSERT_TRUE(editor->isVisible()) << word;
        ending();
        EXPECT_EQ(table->cells().first().text, word);
        EXPECT_FALSE(editor->isVisible());
    }
}

TEST_F(ContextMenusTest, TabGoesOnToTheNextCellAndReturnEnds)
{
    const TableObject* table = tableInEditMode();
    auto* editor = view.findChild<CellEditor*>();
    doubleClick(kInFirstCell);
    QTest::keyClicks(editor, "a");
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(editor, "b");
    // The first Backtab goes from the second cell back to the first, the next one wraps round to
    // the last cell. The "a" survives, as nothing is typed on the way.
    QTest::keyClick(editor, Qt::Key_Backtab);
    QTest::keyClick(editor, Qt::Key_Backtab);
    QTest::keyClicks(editor, "z");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());

    // Along the rows: the first cell, its neighbour, and at last the bottom right one.
    QVector<TableCell> cells = table->cells();
    // Sorted by top and then left, so the checks do not depend on the order in which the table
    // stores its cells.
    std::sort(cells.begin(), cells.end(), [](const TableCell& a, const TableCell& b) {
        return std::pair(a.span.top(), a.span.left()) < std::pair(b.span.top(), b.span.left());
    });
    EXPECT_EQ(cells.at(0).text, "a");
    EXPECT_EQ(cells.at(1).text, "b");
    EXPECT_EQ(cells.last().text, "z");
}

TEST_F(ContextMenusTest, ReplayBarStaysForAsLongAsTheReplay)
{
    auto* bar = view.findChild<ReplayBar*>();
    draw();
    // With no replay under way, pausing must not bring up the bar.
    command(ActionId::ReplayPause);
    EXPECT_FALSE(bar->isVisible());

    command(ActionId::ReplayPlay);
    EXPECT_TRUE(bar->isVisible());
    // In a view of 1920 by 1080 this is a bar 1720 wide and 30 high that starts at (100, 980).
    EXPECT_EQ(bar->geometry(), QRect(100, view.height() - 100, view.width() - 200, 30));
    EXPECT_FALSE(bar->findAction(ActionId::ReplayPlay)->isEnabled());
    bar->findAction(ActionId::ReplayPause)->trigger();
    EXPECT_TRUE(bar->findAction(ActionId::ReplayPlay)->isEnabled());

    command(ActionId::NewWhitePage);
    EXPECT_FALSE(bar->isVisible());
}

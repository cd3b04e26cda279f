#include "app/WindowFixture.h"

#include "elements/shapes/FigureObject.h"
#include "elements/shapes/TableObject.h"
#include "pages/history/PageHistory.h"
#include "support/Pointing.h"

#include <QClipboard>
#include <QMenu>
#include <QTextEdit>

namespace {

using testing::SizeIs;

/// Objects on the board of the whole program, worked as a teacher works them.
class BoardObjectsTest : public WindowFixture
{
protected:
    PageScene& page() const { return *view.currentPage(); }

    template <typename Object>
    Object* drawn(ActionId tool, const QPointF& from, const QPointF& to)
    {
        window.actionClicked(tool);
        drag(view, pointsAlong(from, to));
        return qobject_cast<Object*>(page().objects().last());
    }

    void doubleClick(const QPointF& point)
    {
        click(view, point);
        sendMouse(view, QEvent::MouseButtonDblClick, point);
        sendMouse(view, QEvent::MouseButtonRelease, point);
    }

    /// Clicks and closes the menu that the click brought up; false when none came.
    bool clickBringsUpAMenu(const QPointF& point)
    {
        click(view, point);
        QWidget* menu = QApplication::activePopupWidget();
        if (menu)
            menu->close();
        return qobject_cast<QMenu*>(menu);
    }
};

} // namespace

TEST_F(BoardObjectsTest, TapsOnTheHandlesOfAFigureNeverMoveItsCorners)
{
    for (const ActionId kind : {ActionId::Quadrilateral, ActionId::Square, ActionId::Triangle}) {
        window.actionClicked(ActionId::NewWhitePage);
        auto* figure = drawn<FigureObject>(kind, {400, 300}, {800, 600});
        ASSERT_TRUE(figure);
        window.actionClicked(ActionId::Select);
        click(view, figure->mapToScene(figure->vertices().boundingRect().center()));
        ASSERT_TRUE(figure->isSelected());
        const QPolygonF corners = figure->vertices();
        const int entries = page().history().entriesDone();
        const auto centreOf = [figure](const QRectF& handle) {
            return figure->mapToScene(handle.center());
        };

        EXPECT_TRUE(clickBringsUpAMenu(centreOf(figure->menuHandleRect(24))));
        EXPECT_FALSE(clickBringsUpAMenu(centreOf(figure->scaleHandleRect(24))));
        // Just off a corner, as a finger lands: a press that never moves changes nothing.
        click(view, figure->mapToScene(corners.first() + QPointF(3, -3)));
        EXPECT_EQ(figure->vertices(), corners);
        EXPECT_EQ(page().history().entriesDone(), entries);
        EXPECT_TRUE(figure->isSelected());

        const QPointF corner = figure->mapToScene(corners.first());
        drag(view, pointsAlong(corner, corner + QPointF(-50, 40)));
        EXPECT_EQ(figure->mapToScene(figure->point(0)), corner + QPointF(-50, 40));
        EXPECT_EQ(page().history().entriesDone(), entries + 1);
    }
}

TEST_F(BoardObjectsTest, TableCellHoldsOneLineThatReturnEndsAndTabMovesOn)
{
    auto* table = drawn<TableObject>(ActionId::InsertTable, {100, 100}, {420, 300});
    ASSERT_TRUE(table);
    window.actionClicked(ActionId::Select);
    const auto cellText = [table](int index) { return table->cells().at(index).text; };
    const QPointF inFirst = QRectF(table->cells().first().span).center();
    click(view, inFirst);
    doubleClick(inFirst); // into the cells
    doubleClick(inFirst); // into the first cell
    auto* editor = view.findChild<QTextEdit*>();
    ASSERT_TRUE(editor && editor->isVisible());

    QTest::keyClicks(editor, "Oak");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(cellText(0), "Oak");
    EXPECT_TRUE(view.hasFocus());

    doubleClick(inFirst);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(cellText(0), "Oak");
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->geometry().contains(
        view.mapFromScene(QRectF(table->cells().at(1).span).center())));
    QTest::keyClicks(editor, "Ash");
    QApplication::clipboard()->setText("\tand\nelm\r\nyew\n");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(cellText(1), "Ash and elm yew ");
    EXPECT_FALSE(editor->isVisible());
}

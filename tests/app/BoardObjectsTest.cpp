/*
 * Works figures, a table, a model and a picture gallery through the real window with made-up mouse
 * and key events. Each test runs a command, takes the page's last object as the one just made, and
 * aims later clicks at places the object itself reports. Answers to file dialogs and messages are
 * lined up before the action that asks for them.
 */
#include "app/WindowFixture.h"

#include "elements/content/ImageWindowObject.h"
#include "elements/players/OpenglObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/TableObject.h"
#include "pages/history/PageHistory.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Models.h"
#include "support/Pointing.h"

#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

using testing::SizeIs;

/// Objects on the board of the whole program, worked as a teacher works them.
class BoardObjectsTest : public WindowFixture
{
protected:
    PageScene& page() const { return *view.currentPage(); }

    // Gives null when the page's last object is of another type, so callers assert the result
    // before using it. The page must hold at least one object by then.
    template <typename Object>
    Object* drawn(ActionId tool, const QPointF& from, const QPointF& to)
    {
        window.actionClicked(tool);
        drag(view, pointsAlong(from, to));
        return qobject_cast<Object*>(page().objects().last());
    }

    // Qt reports a double click as press, release, double click, release; click supplies the first
    // two.
    void doubleClick(const QPointF& point)
    {
        click(view, point);
        sendMouse(view, QEvent::MouseButtonDblClick, point);
        sendMouse(view, QEvent::MouseButtonRelease, point);
    }

    QPoint onScreen(const QPointF& point) const
    {
        return view.viewport()->mapToGlobal(view.mapFromScene(point));
    }

    // The folder and its files go when the test ends, and each test gets its own.
    QTemporaryDir folder;

    /// Clicks and closes the menu that the click brought up; false when none came.
    bool clickBringsUpAMenu(const QPointF& point)
    {
        click(view, point);
        // The menu is closed at once, because an open popup would take the next click meant for
        // the board.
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
        // A new page for each kind keeps the figure before it from lying under the clicks.
        window.actionClicked(ActionId::NewWhitePage);
        auto* figure = drawn<FigureObject>(kind, {400, 300}, {800, 600});
        ASSERT_TRUE(figure);
        window.actionClicked(ActionId::Select);
        click(view, figure->mapToScene(figure->vertices().boundingRect().center()));
        ASSERT_TRUE(figure->isSelected());
        const QPolygonF corners = figure->vertices();
        // Counted after drawing and selecting, so that only what the handles do can change it.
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

        // Kept in scene coordinates, which stay comparable even if the drag changes the figure's
        // own.
        const QPointF corner = figure->mapToScene(corners.first());
        drag(view, pointsAlong(corner, corner + QPointF(-50, 40)));
        EXPECT_EQ(figure->mapToScene(figure->point(0)), corner + QPointF(-50, 40));
        // The whole drag makes one entry, however many moves it took.
        EXPECT_EQ(page().history().entriesDone(), entries + 1);
    }
}

TEST_F(BoardObjectsTest, TableCellHoldsOneLineThatReturnEndsAndTabMovesOn)
{
    auto* table = drawn<TableObject>(ActionId::InsertTable, {100, 100}, {420, 300});
    ASSERT_TRUE(table);
    window.actionClicked(ActionId::Select);
    const auto cellText = [table](int index) { return table->cells().at(index).text; };
    // The cells' spans serve as scene coordinates here, without the mapping that the figures need.
    const QPointF inFirst = QRectF(table->cells().first().span).center();
    click(view, inFirst);
    doubleClick(inFirst); // into the cells
    doubleClick(inFirst); // into the first cell
    // One editor serves all cells, so this pointer stays in use when Tab moves on to the next
    // cell.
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
    EXPECT_TRUE(
        editor->geometry().contains(view.mapFromScene(QRectF(table->cells().at(1).span).center())));
    QTest::keyClicks(editor, "Ash");
    QApplication::clipboard()->setText("\tand\nelm\r\nyew\n");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Enter);
    // The tab and each line end become one space, and \r\n counts as a single end. The last
    // newline leaves the space after "yew".
    EXPECT_EQ(cellText(1), "Ash and elm yew ");
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(BoardObjectsTest, TurnedModelStaysInsideItsFrame)
{
    dialogs.expectFile(fileWith(folder.filePath("square.3DS"), redSquareModel()));
    window.actionClicked(ActionId::InsertModel);
    auto* model = qobject_cast<OpenglObject*>(page().objects().last());
    ASSERT_TRUE(model);
    const QRectF frame = model->sceneBoundingRect();
    const QPointF centre = model->mapToScene(model->rect().center());
    click(view, centre);
    drag(view, pointsAlong(centre, centre + QPointF(90, 0))); // a quarter turn on its face
    // Ninety units of drag turn the model by 45 degrees. A square then has its corners on the
    // axes, about 1.41 times as far from the centre as its edges were.
    ASSERT_EQ(model->rotationZ(), 45);

    // The square's corners now point out of the frame, beside each edge.
    const auto redAt = [this](const QPointF& point) {
        return colorsMatch(screenshot().pixelColor(onScreen(point)), Qt::red, 40);
    };
    // First wait for red just inside the lower edge. Without it, the checks below would pass on a
    // model that hasn't been drawn yet.
    ASSERT_TRUE(waitFor([&] { return redAt(centre + QPointF(0, frame.height() / 2 - 20)); }));
    for (const QPointF beyond :
         {QPointF(frame.width() / 2 + 30, 0), QPointF(0, frame.height() / 2 + 30),
          QPointF(-frame.width() / 2 - 30, 0), QPointF(0, -frame.height() / 2 - 30)})
        EXPECT_FALSE(redAt(centre + beyond)) << beyond.x() << "," << beyond.y();
}

TEST_F(BoardObjectsTest, GalleryPlusNamesAPictureThatCannotBeRead)
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.filePath("blue.png")));
    dialogs.expectFile(folder.filePath("blue.png"));
    window.actionClicked(ActionId::InsertImageWindow);
    auto* gallery = qobject_cast<ImageWindowObject*>(page().objects().last());
    ASSERT_TRUE(gallery);

    const QString broken = fileWith(folder.filePath("broken.png"), "not a picture");
    // The plus button follows the pictures, so its index equals their count: 1 after the first
    // picture.
    const QPointF plus = gallery->mapToScene(gallery->buttonRect(gallery->pictureCount()).center());
    dialogs.expectFile(broken);
    dialogs.expectMessage();
    click(view, plus);
    ASSERT_TRUE(waitFor([this] { return dialogs.isDone(); }));
    EXPECT_EQ(dialogs.messages().last(), "This picture can not be read:\n" + broken);
    // The broken file is named in the message and adds nothing to the gallery.
    EXPECT_EQ(gallery->pictureCount(), 1);
}

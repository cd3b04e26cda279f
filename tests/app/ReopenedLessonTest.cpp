#include "app/WindowFixture.h"

#include "elements/shapes/TableObject.h"
#include "pages/history/Recorder.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "views/lesson/LessonDocument.h"

#include <QTemporaryDir>

namespace {

/// A lesson saved and opened again, and the history that came with it.
class ReopenedLessonTest : public WindowFixture
{
protected:
    PageScene& page() const { return *view.currentPage(); }

    void drawWith(ActionId tool, const QPointF& from, const QPointF& to)
    {
        window.actionClicked(tool);
        drag(view, pointsAlong(from, to));
    }

    QImage look() const
    {
        page().clearSelection();
        return rendered(page());
    }

    /// Saves and opens the lesson again; returns how the page looked when it was saved.
    QImage reopened()
    {
        const QImage stored = look();
        const QString path = m_folder.filePath("lesson.iwb");
        EXPECT_TRUE(view.document().saveTo(path));
        EXPECT_TRUE(view.document().openPath(path));
        return stored;
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ReopenedLessonTest, LogAloneReplaysToThePageAsStored)
{
    drawWith(ActionId::Pencil, {200, 200}, {700, 260});
    drawWith(ActionId::Triangle, {800, 200}, {1000, 400});
    drawWith(ActionId::InsertTable, {300, 500}, {650, 700}); // fitted to 4 by 5 cells
    window.actionClicked(ActionId::Select);
    auto* table = qobject_cast<TableObject*>(page().objects().last());
    ASSERT_TRUE(table);
    // Cell texts are no part of the log, and come back with the cells at the end of the drawing.
    const QPointF inCell = table->mapToScene(QRectF(table->cells().first().span).center());
    click(view, inCell);
    for (int i = 0; i < 2; ++i) {
        sendMouse(view, QEvent::MouseButtonDblClick, inCell);
        sendMouse(view, QEvent::MouseButtonRelease, inCell);
    }
    QTest::keyClicks(QApplication::focusWidget(), "Sum");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(table->cells().first().text, "Sum");
    click(view, {1500, 900});
    click(view, inCell);
    const QPointF grip = table->mapToScene(table->scaleHandleRect(24).center());
    drag(view, pointsAlong(grip, grip + QPointF(120, 60)));
    drawWith(ActionId::PointEraser, {450, 150}, {450, 300});

    const QImage stored = reopened();
    ASSERT_TRUE(imagesMatch(look(), stored));
    // With the replay paused at its start, nothing restores the objects but the log itself.
    window.actionClicked(ActionId::ReplayPlay);
    window.actionClicked(ActionId::ReplayPause);
    for (const CommandPtr& command : page().recorder().commands())
        command->redo();
    EXPECT_TRUE(imagesMatch(look(), stored, 24, 40));
    window.actionClicked(ActionId::ReplayStop);
    EXPECT_TRUE(imagesMatch(look(), stored));
}

#include "app/WindowFixture.h"

#include "elements/shapes/TableObject.h"
#include "pages/history/Recorder.h"
#include "pages/tools/PageTools.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "views/lesson/LessonDocument.h"

#include <QTemporaryDir>

namespace {

using testing::SizeIs;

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

/// The name as a lesson stores it.
QByteArray stored(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes;
}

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

TEST_F(ReopenedLessonTest, DamagedHistoryCostsThatPageItsHistoryAlone)
{
    // Only the middle page has a figure drawn, and so commands of that name.
    drawWith(ActionId::Pencil, {200, 200}, {700, 260});
    window.actionClicked(ActionId::NewWhitePage);
    drawWith(ActionId::Quadrilateral, {800, 200}, {1000, 400});
    window.actionClicked(ActionId::Ruler);
    window.actionClicked(ActionId::NewWhitePage);
    drawWith(ActionId::Pencil, {200, 600}, {700, 660});
    const QString path = m_folder.filePath("lesson.iwb");
    ASSERT_TRUE(view.document().saveTo(path));
    const QByteArray good = contentsOf(path);
    ASSERT_TRUE(good.contains(stored("SetRectCommand")));

    const std::tuple<const char*, QByteArray, int> damages[] = {
        {"unknown command",
         QByteArray(good).replace(stored("SetRectCommand"), stored("SetRectCommanX")), 2},
        {"cut short", good.chopped(3), 3},
    };
    for (const auto& [damage, bytes, lostPage] : damages) {
        SCOPED_TRACE(damage);
        fileWith(path, bytes);
        window.actionClicked(ActionId::NewFile);
        dialogs.expectMessage();
        ASSERT_TRUE(view.document().openPath(path));
        ASSERT_TRUE(dialogs.isDone());
        EXPECT_THAT(dialogs.messages().last().toStdString(),
                    testing::HasSubstr(QString("page %1 ").arg(lostPage).toStdString()));

        const QList<PageScene*> pages = lesson.pages();
        ASSERT_EQ(pages.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_THAT(pages[i]->objects(), SizeIs(1)) << i;
            EXPECT_EQ(pages[i]->recorder().commands().empty(), i + 1 == lostPage) << i;
        }
        EXPECT_THAT(pages[1]->tools().tools(), SizeIs(1));
        window.actionClicked(ActionId::ReplayPlay); // a page without history has none to play
        window.actionClicked(ActionId::ReplayStop);
        EXPECT_THAT(view.currentPage()->objects(), SizeIs(1));
    }
}

/*
 * Drives the page list with mouse clicks and pen strokes and checks which thumbnails it draws,
 * when it draws them and what a press on an entry does to the lesson. The tests of the list first
 * call showList, which fills the lesson, shows the panel and records in drawn the index of each
 * page whose thumbnail is reported. The last test leaves the panel alone and measures the pixels
 * of a rendered thumbnail.
 */
#include "views/thumbnails/PageList.h"

#include "../editing/EditingFixture.h"
#include "views/thumbnails/ThumbnailList.h"

namespace {
class PageListTest : public EditingFixture
{
protected:
    // An ASSERT in here ends this function and not the test that called it.
    void showList(int pageCount)
    {
        while (lesson().pageCount() < pageCount)
            lesson().newWhitePage();
        lesson().gotoPage(0);
        QObject::connect(list, &ThumbnailList::thumbnailDrawn, list,
                         [this](PageScene* page) { drawn << lesson().pages().indexOf(page); });
        panel.resize(300, 500);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30'000));
    }

    QRect entry(int row) const { return list->visualItemRect(list->item(row)); }
    void press(const QPoint& point)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    }

    // Declared before panel and so destroyed after it, since the list inside panel writes here
    // through the signal.
    QList<int> drawn;
    PageList panel{view};
    ThumbnailList* list = panel.findChild<ThumbnailList*>();
};
} // namespace

TEST_F(PageListTest, LongLessonDrawsOnlyTheThumbnailsInSight)
{
    showList(200);
    ASSERT_TRUE(waitFor([this] { return drawn.contains(2); }));
    lesson().gotoLastPage();
    ASSERT_TRUE(waitFor([this] { return drawn.contains(199); }));
    EXPECT_LE(drawn.size(), 12);
}

TEST_F(PageListTest, ThumbnailWaitsForThePenAndNotThePenForIt)
{
    showList(1);
    ASSERT_TRUE(waitFor([this] { return !drawn.isEmpty(); }));
    const auto thumbnail = [this] { return list->item(0)->icon().pixmap(200).toImage(); };
    const QImage blank = thumbnail();
    drawn.clear();

    draw();
    // The stroke just drawn has not led to a thumbnail yet, and the one held down next keeps it
    // back for another second, until the release.
    EXPECT_THAT(drawn, IsEmpty());
    holdAndMove(view, pointsAlong({100, 300}, {500, 300}));
    EXPECT_FALSE(waitFor([this] { return !drawn.isEmpty(); }, 1000));
    sendMouse(view, QEvent::MouseButtonRelease, {500, 300});
    EXPECT_TRUE(waitFor([&] { return thumbnail() != blank; }));
}

TEST_F(PageListTest, FirstPressTurnsThePageAndTheSecondCentresTheSpot)
{
    showList(2);
    lesson().gotoPage(1);
    const QPointF spot = page().sceneRect().center() / 2;
    const BaseObject* stroke = addStroke(spot - QPointF(5, 5), spot + QPointF(5, 5));
    lesson().gotoPage(0);

    // A quarter of the way into the entry both across and down, which matches spot on the page:
    // center() / 2 is a quarter of a scene that starts at 0, 0.
    const QPoint onSpot = (entry(1).topLeft() + entry(1).center()) / 2;
    press(onSpot);
    EXPECT_EQ(lesson().currentIndex(), 1);
    EXPECT_LT(QLineF(stroke->sceneRect().center(), spot).length(), 1);
    press(onSpot);
    EXPECT_LT(QLineF(stroke->sceneRect().center(), page().sceneRect().center()).length(), 25);
}

TEST_F(PageListTest, CloseMarkDeletesItsPageAfterAQuestion)
{
    showList(2);
    PageScene* first = &page();
    const auto pressCloseMark = [this](int row, QMessageBox::StandardButton answer) {
        dialogs.expectMessage(answer);
        press(entry(row).bottomRight() - QPoint(15, 15));
    };
    pressCloseMark(1, QMessageBox::Cancel);
    EXPECT_EQ(list->count(), 2);
    pressCloseMark(1, QMessageBox::Ok);
    EXPECT_THAT(lesson().pages(), ElementsAre(first));
    // Deleting the sole page still leaves one entry, and it must stand for the lesson's current
    // page.
    pressCloseMark(0, QMessageBox::Ok);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->selectedPage(), &page());
}

TEST_F(PageListTest, ThinStrokesStayWholeLinesInTheirThumbnail)
{
    // Ten times smaller, a line 2 pixels wide lies between the kept pixels at most heights. Each
    // stroke lies at another height within a thumbnail pixel, so one of them would find the gap.
    const QRectF page = this->page().sceneRect();
    const QSize size(200, 112);
    const QImage blank = this->page().renderThumbnail(size, 1).toImage();
    constexpr int kStrokes = 10;
    const double rowHeight = page.height() / size.height();
    QList<double> heights;
    for (int i = 0; i < kStrokes; ++i) {
        // In thumbnail rows the strokes lie 112 / 12 + 0.1 apart: the first at 9.33, the second at
        // 18.77, the third at 28.2, so the part after the point differs from stroke to stroke.
        heights << page.top() + page.height() * (i + 1) / (kStrokes + 2) + rowHeight * i / kStrokes;
        this->page().editor().pushAddObject(
            strokeThrough({{page.left() + page.width() / 5, heights.last()},
                           {page.right() - page.width() / 5, heights.last()}},
                          Qt::black, 2));
    }
    const QImage thumbnail = this->page().renderThumbnail(size, 1).toImage();
    for (const double height : heights) {
        SCOPED_TRACE(height);
        const int row = int((height - page.top()) / rowHeight);
        int columnsWithoutInk = 0;
        // Columns 50 to 149; the stroke runs from 40 to 160, so its ends stay out of the count.
        for (int x = size.width() / 4; x < size.width() * 3 / 4; ++x) {
            int darkest = 255;
            for (int y = std::max(row - 1, 0); y <= std::min(row + 1, size.height() - 1); ++y)
                darkest =
                    std::min(darkest, qGray(thumbnail.pixel(x, y)) - qGray(blank.pixel(x, y)));
            // Ink makes the difference negative; a column counts as empty if none of the rows
            // looked at is at least 8 darker than the blank page.
            columnsWithoutInk += darkest > -8;
        }
        EXPECT_EQ(columnsWithoutInk, 0);
    }
}

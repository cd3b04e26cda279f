/*
 * Adds, turns, replaces and deletes pages, and checks which one the board shows and what is
 * painted for it. page() gives the current page anew at each call, so tests hold a pointer to a
 * page they need after turning away. Pixels are read from a rendered page, or from the screen
 * where what was painted before matters.
 */
#include "support/BoardFixture.h"
#include "support/Images.h"
#include "support/Wait.h"
#include "views/ToolSettings.h"

#include <QSignalSpy>

using testing::ElementsAre;

namespace {

using LessonPagesTest = BoardFixture;

// A new page becomes the current one, so NextPage is tried at the last page and the second
// PreviousPage at the first; both must do nothing. The signal then gives index 1 of 3 pages.
TEST_F(LessonPagesTest, NewPageFollowsTheCurrentOneAndTurningStopsAtTheEnds)
{
    PageScene* first = &page();
    PageScene* last = lesson().newWhitePage();
    command(ActionId::NextPage);
    EXPECT_EQ(&page(), last);
    command(ActionId::PreviousPage);
    command(ActionId::PreviousPage);

    QSignalSpy changed(&view, &GraphicsView::currentPageChanged);
    command(ActionId::NewPage);
    EXPECT_THAT(lesson().pages(), ElementsAre(first, &page(), last));
    EXPECT_EQ(view.scene(), &page());
    EXPECT_EQ(changed.last(), (QVariantList{1, 3}));
}

TEST_F(LessonPagesTest, DeletingPagesKeepsTheRightOneShown)
{
    PageScene* first = &page();
    PageScene* second = lesson().newWhitePage();
    PageScene* third = lesson().newWhitePage();

    // A page before the shown one goes, so the same page stays but its index drops from 2 to 1.
    // Next the shown page goes from the end, and the one before it takes over.
    lesson().deletePage(first);
    EXPECT_EQ(&page(), third);
    EXPECT_EQ(lesson().currentIndex(), 1);
    lesson().deletePage(third);
    EXPECT_EQ(&page(), second);
    // Ink tells the deleted page from the blank one that must replace it, as a lesson keeps at
    // least one page.
    draw();
    lesson().deletePage(second);
    EXPECT_EQ(lesson().pageCount(), 1);
    EXPECT_TRUE(page().objects().isEmpty());
}

TEST_F(LessonPagesTest, PicturePageIsLaidOutByItsMode)
{
    QImage wide(2000, 500, QImage::Format_RGB32);
    wide.fill(Qt::red);
    wide.save(folder.filePath("wide.png"));
    dialogs.expectFile(folder.filePath("wide.png"));
    command(ActionId::NewImagePage);
    EXPECT_EQ(page().background().backgroundMode(), BackgroundMode::Fit);

    // Fit scales 2000 x 500 to 1920 x 480, which leaves (1080 - 480) / 2 = 300 above it. Centre
    // keeps the size, so the top is at (1080 - 500) / 2 = 290 and 20 pixels are cut off at each
    // side.
    for (const auto& [mode, top] :
         {std::pair(BackgroundMode::Fit, 300), {BackgroundMode::Centre, 290}}) {
        page().background().setBackgroundMode(mode);
        const QImage shown = rendered(page());
        EXPECT_EQ(shown.pixelColor(0, top - 1), Qt::white);
        EXPECT_EQ(shown.pixelColor(1919, top), Qt::red);
    }
    dialogs.expectAndCancel();
    command(ActionId::NewPage); // of the kind last made
    EXPECT_EQ(lesson().pageCount(), 2);
}

TEST_F(LessonPagesTest, InkShowsWhileThePenIsDownAndIsKeptWhenThePageIsTurned)
{
    view.toolSettings().changePenColor(Qt::red);
    PageScene* first = &page();
    // The pen stays down: the release is sent after the page has been turned, and must neither
    // lose the stroke nor start one on the new page.
    holdAndMove(view, pointsAlong({100, 100}, {500, 100}));
    EXPECT_EQ(rendered(page()).pixelColor(200, 100), Qt::red);

    command(ActionId::NewWhitePage);
    sendMouse(view, QEvent::MouseButtonRelease, {500, 100});
    EXPECT_EQ(rendered(*first).pixelColor(200, 100), Qt::red);
    EXPECT_TRUE(page().objects().isEmpty());

    command(ActionId::FirstPage);
    // One undo has to take the whole stroke away, which leaves the page like the untouched one.
    command(ActionId::Undo);
    EXPECT_TRUE(imagesMatch(rendered(page()), rendered(*lesson().pages().last())));
}

TEST_F(LessonPagesTest, SeeThroughPageShowsWhatIsBehindTheBoard)
{
    // Behind an opaque page the board leaves the window unpainted; behind one that can be seen
    // through, it must paint it again, or the last page's colour would stay on the screen.
    const QColor seeThrough(0, 0, 255, 0);
    PageScene* first = &page();
    PageScene* second = lesson().newWhitePage();
    // Reads the screen, as rendering the page afresh would not show colour left over from an
    // earlier paint.
    const auto showsRed = [] { return screenshot().pixelColor(700, 500) == Qt::red; };
    const struct
    {
        const char* change;
        std::function<void()> toSeeThrough;
    } cases[] = {
        {"colour", [&] { page().background().setBackgroundColor(seeThrough); }},
        {"turn", [&] { lesson().gotoPage(lesson().pages().indexOf(second)); }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.change);
        // Each round sets both pages again, as the first case leaves the first page see-through.
        second->background().setBackgroundColor(seeThrough);
        lesson().gotoPage(lesson().pages().indexOf(first));
        first->background().setBackgroundColor(Qt::red);
        // Red must have reached the screen first, or the wait for it to go would succeed at once.
        ASSERT_TRUE(waitFor(showsRed));
        change.toSeeThrough();
        EXPECT_TRUE(waitFor([&] { return !showsRed(); }));
    }
}

TEST_F(LessonPagesTest, OnlyTheShownPageKeepsAnIndexOfItsObjects)
{
    // A page out of sight goes without the index, which takes room; the shown one needs it, for
    // the pen's work to depend on what lies under the pen alone.
    const auto indexedPages = [this] {
        QList<PageScene*> indexed;
        for (PageScene* each : lesson().pages()) {
            if (each->itemIndexMethod() == QGraphicsScene::BspTreeIndex)
                indexed << each;
        }
        return indexed;
    };
    PageScene* first = &page();
    draw();
    lesson().newWhitePage();
    EXPECT_THAT(indexedPages(), ElementsAre(&page()));
    command(ActionId::FirstPage);
    EXPECT_THAT(indexedPages(), ElementsAre(first));
    // The stroke was drawn before the page went out of sight, so the index made on return has to
    // include it.
    EXPECT_EQ(page().itemAt({300, 100}, {}), page().objects().value(0));
    // Whichever page takes the place of a replaced or deleted one must get the index too.
    lesson().replacePage(first, std::make_unique<PageScene>());
    EXPECT_THAT(indexedPages(), ElementsAre(&page()));
    lesson().deletePage(&page());
    EXPECT_THAT(indexedPages(), ElementsAre(&page()));
}

} // namespace

/*
 * Tests ink over the desktop: that the windows beneath stay visible and can be reached, that
 * strokes are handed over as pictures and then cleared, and that screenshots are kept. A click on
 * the logo switches the overlay between taking ink and letting the pointer through, and also sends
 * the strokes on. Two further tests need no overlay: one writes on both halves of a split screen
 * at once, the other feeds scripted pages to the scroll watcher.
 */
#include "OverlayFixture.h"

#include "platform/DesktopPicture.h"
#include "platform/HandOver.h"
#include "platform/WindowMessages.h"
#include "support/FileContents.h"
#include "support/Fingers.h"
#include "views/overlay/Double_View.h"
#include "views/overlay/Screenshots.h"

#include <QDir>
#include <QStandardPaths>

using testing::SizeIs;

namespace {

// Turns from green to blue when a press reaches it, so a screenshot tells both that it is seen and
// that the pointer got through.
struct WindowBeneath : QWidget
{
    WindowBeneath() { showFullScreen(); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color); }
    void mousePressEvent(QMouseEvent*) override
    {
        color = Qt::blue;
        update();
    }

    QColor color = Qt::green;
};

class AnnotationTest : public OverlayFixture
{
protected:
    void checkThatTheDesktopIsSeenAndReached()
    {
        const WindowBeneath beneath;
        ASSERT_TRUE(shows(Qt::green, {900, 500}));
        ASSERT_TRUE(annotate());
        dragOnScreen({300, 300}, {900, 300});
        ASSERT_TRUE(waitFor([&] { return page().objects().size() == 1; }));
        EXPECT_TRUE(shows(Qt::red, {500, 300}));
        EXPECT_TRUE(shows(Qt::green, {900, 500}));

        clickLogo();
        // The injected pointer goes to whichever window takes it at that moment, so the change
        // made by the click must be in force before the drag.
        platform::flushWindowChanges();
        dragOnScreen({900, 500}, {950, 500});
        EXPECT_TRUE(shows(Qt::blue, {900, 500}));
        EXPECT_TRUE(shows(Qt::red, {500, 300}));

        clickLogo();
        ASSERT_TRUE(takesInk());
        platform::flushWindowChanges();
        dragOnScreen({300, 700}, {900, 700});
        EXPECT_TRUE(shows(Qt::red, {500, 700}));
        EXPECT_TRUE(shows(Qt::blue, {900, 500}));
    }
};

TEST_F(AnnotationTest, DesktopIsSeenAndReachedWithoutACompositor)
{
    checkThatTheDesktopIsSeenAndReached();
}

TEST_F(AnnotationTest, ReplyClearsOnlyTheStrokesThatWentAndNoneGoesTwice)
{
    using namespace platform;
    MessageWindow paginor(handover::kPaginorTitle);
    QList<WindowHandle> requests;
    QObject::connect(&paginor, &MessageWindow::received, [&](const WindowMessage& message) {
        EXPECT_TRUE(int(message.number) == 2130 && message.wParam == 102);
        requests << message.lParam;
    });
    // Answers the request with that index once it has come; 103 goes to the window whose handle
    // came in lParam, with taken as 1 or 0.
    const auto reply = [&](int request, qint64 taken) {
        ASSERT_TRUE(waitFor([&] { return requests.size() > request; }));
        postMessage(requests.at(request), {MessageNumber(2130), 103, taken});
    };
    const auto pictures = [] { return QDir(handover::folder()).entryList(QDir::Files); };

    ASSERT_TRUE(annotate());
    reply(0, 1);
    drag(view(), pointsAlong({-20, 300}, {600, 300}));
    clickLogo();
    ASSERT_TRUE(waitFor([&] { return requests.size() == 2; }));
    EXPECT_THAT(pictures(), SizeIs(1));

    clickLogo();
    drag(view(), pointsAlong({100, 500}, {600, 500}));
    const BaseObject* later = page().objects().last();
    clickLogo();
    // The second request is answered only now, after another stroke was drawn: its answer clears
    // the stroke it was made for and must spare later. The third is refused, so later stays and
    // its picture is the one left.
    reply(1, 1);
    reply(2, 0);
    EXPECT_THAT(page().objects(), testing::ElementsAre(later));
    ASSERT_THAT(pictures(), SizeIs(1));
    // The stroke starts at 100, 500 and its picture 8 pixels further left and higher, hence 92 and
    // 492.
    EXPECT_TRUE(pictures().first().startsWith(QString("%1-92-492-").arg(later->objectId())));
}

TEST_F(AnnotationTest, ScreenshotsNeverReplaceEachOtherAndAFailureIsReported)
{
    QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(saveScreenshot(), "");
    ASSERT_THAT(desktop.entryList({"*.jpg"}), SizeIs(3));
    // The display's own pixels, however finely it is scaled.
    EXPECT_EQ(QImage(desktop.entryInfoList({"*.jpg"}).first().filePath()).size(),
              displayPixels().size());

    desktop.removeRecursively();
    // A file in the folder's place makes the saving fail.
    fileWith(desktop.path(), "not a folder");
    ASSERT_TRUE(annotate());
    dialogs.expectMessage();
    view().actionClicked(ActionId::Screenshot);
    EXPECT_TRUE(waitFor(
        [&] { return dialogs.isDone() && view().takesInk() && view().toolbar().isVisible(); }));
}

// A suite of its own, and so a desktop of its own: a compositor leaves its mark on one.
using CompositedAnnotationTest = AnnotationTest;

TEST_F(CompositedAnnotationTest, DesktopIsSeenAndReached)
{
    const Running compositor("xcompmgr");
    ASSERT_TRUE(waitFor(platform::hasCompositor));
    checkThatTheDesktopIsSeenAndReached();
}

TEST(SplitScreenTest, BothHalvesAreWrittenOnAtOnceAndEitherClosesIt)
{
    Double_View screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen, 30'000));
    const auto halves = screen.findChildren<QGraphicsView*>();
    ASSERT_THAT(halves, SizeIs(2));
    auto& left = dynamic_cast<SketchView&>(*halves.first());
    auto& right = dynamic_cast<SketchView&>(*halves.last());
    right.actionClicked(ActionId::Highlighter);

    // The event is sent when the temporary is destroyed at the end of the statement, so both
    // points chained to one call travel in one event, as two fingers at once.
    const auto touch = [&] { return QTest::touchEvent(screen.windowHandle(), Fingers::device()); };
    touch()
        .press(0, {800, 100}, screen.windowHandle())
        .press(1, {1100, 100}, screen.windowHandle());
    for (int y = 140; y <= 500; y += 40)
        touch().move(0, {800, y}, screen.windowHandle()).move(1, {1100, y}, screen.windowHandle());
    touch()
        .release(0, {800, 500}, screen.windowHandle())
        .release(1, {1100, 500}, screen.windowHandle());

    ASSERT_THAT(left.currentPage()->objects(), SizeIs(1));
    ASSERT_THAT(right.currentPage()->objects(), SizeIs(1));
    EXPECT_EQ(left.currentPage()->objects().first()->objectType(), ObjectType::Curve);
    EXPECT_EQ(right.currentPage()->objects().first()->objectType(), ObjectType::TransparentCurve);
    EXPECT_GT(right.currentPage()->objects().first()->rect().height(), 250);

    right.actionClicked(ActionId::Exit);
    EXPECT_FALSE(screen.isVisible());
}

TEST(ScrollWatcherTest, ReportsScrollingButNotAChangeOfPage)
{
    using platform::BrowserPage;
    struct Script : platform::BrowserScroll
    {
        std::optional<BrowserPage> read() override
        {
            return pages.isEmpty() ? std::nullopt : pages.takeFirst();
        }

        // Two steps give a move, old place minus new: a from 0, 50 to 40, 150 gives -40, -100. The
        // change from a to b and the empty page give none. The failed read before the last entry
        // leaves b at 700 as the place to compare with, so 600 gives 0, 100.
        QList<std::optional<BrowserPage>> pages{
            BrowserPage{"a", {0, 50}},  BrowserPage{"a", {40, 150}},
            BrowserPage{"b", {0, 900}}, BrowserPage{},
            BrowserPage{"b", {0, 700}}, std::nullopt,
            BrowserPage{"b", {0, 600}}};
    };
    QList<QPoint> moves;
    IECtrlThread watcher(std::make_unique<Script>());
    // With watcher as the receiver the lambda runs in the thread that created it, so moves is
    // touched by the test's thread alone.
    QObject::connect(&watcher, &IECtrlThread::pageMove, &watcher,
                     [&](int dx, int dy) { moves << QPoint(dx, dy); });
    watcher.watch();
    ASSERT_TRUE(waitFor([&] { return moves.size() == 2; }));
    EXPECT_THAT(moves, testing::ElementsAre(QPoint(-40, -100), QPoint(0, 100)));

    IECtrlThread idle(platform::openBrowserScroll());
    idle.watch();
    EXPECT_FALSE(idle.isRunning());
}

} // namespace

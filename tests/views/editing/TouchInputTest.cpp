/*
 * Plays touches on the board and checks what they leave on the page. The `fingers` helper acts as
 * a touch screen for the fixture's `view`: `put` lands or moves fingers by id, `slide` shifts
 * those that are down, and `lift` or `liftAll` ends them. The tests then read objects, pixels and
 * the undo count, where a stroke laid down beforehand with `addStroke` counts as one entry. How
 * many fingers land, how close together in time, and in which tool mode decides between writing,
 * erasing, moving, zooming and blacking the screen.
 */
#include "EditingFixture.h"

#include "pages/tools/PageTools.h"
#include "support/Fingers.h"

#include <QSignalSpy>

namespace {

// A tool that a finger can take hold of anywhere in its square, for the test that moves a tool and
// writes at once.
class PlainTool : public BaseTool
{
public:
    PlainTool()
    {
        // The size has to be set first, because the outline is built from `rect()`.
        resize(200, 200);
        QPainterPath outline;
        outline.addRect(rect());
        setOutline(outline);
    }
};

class TouchInputTest : public EditingFixture
{
protected:
    // Gives the fingers the ids 0 to `count` - 1, finger `id` standing at `first + step * id`.
    // With 10, {100, 100} and {100, 0}, finger 9 stands at (1000, 100).
    static Fingers::Places inARow(int count, const QPointF& first, const QPointF& step)
    {
        Fingers::Places places;
        for (int id = 0; id < count; ++id)
            places.insert(id, first + step * id);
        return places;
    }

    Fingers fingers{view};
};

TEST_F(TouchInputTest, TenFingersWriteAtOnce)
{
    fingers.put(inARow(10, {100, 100}, {100, 0}));
    // Takes the strokes from y = 100 to y = 500, so the pixels read later at y = 250 lie in the
    // middle of the ink.
    fingers.slide({0, 400});
    fingers.lift({0, 1, 2});
    // With seven fingers still down, even the three finished strokes are not yet objects of the
    // page.
    EXPECT_THAT(page().objects(), IsEmpty());
    fingers.liftAll();

    ASSERT_THAT(page().objects(), SizeIs(10));
    for (int id = 0; id < 10; ++id)
        EXPECT_EQ(colorAt(100 + 100 * id, 250), Qt::black);
    EXPECT_EQ(undoEntries(), 10);
}

TEST_F(TouchInputTest, TapLeavesADot)
{
    view.toolSettings().changePenWidth(6);
    fingers.tap({100, 100});
    EXPECT_EQ(colorAt(100, 100), Qt::black);
}

TEST_F(TouchInputTest, PalmErasesAndThePenIsBackAfterwards)
{
    addStroke({100, 300}, {900, 300});
    // Four fingers landing in one event, 150 by 120 apart, count as a hand. The slide by 300
    // carries them from above the stroke at y = 300 to below it.
    fingers.put({{0, {400, 100}}, {1, {550, 100}}, {2, {400, 220}}, {3, {550, 220}}});
    fingers.slide({0, 300});
    fingers.liftAll();
    // The outer fingers are at x = 400 and x = 550. So 405 and 545 must be wiped, while 560, ten
    // beyond the edge, keeps its ink.
    EXPECT_NE(colorAt(405, 300), Qt::black);
    EXPECT_NE(colorAt(545, 300), Qt::black);
    EXPECT_EQ(colorAt(560, 300), Qt::black);
    EXPECT_EQ(undoEntries(), 2);

    fingers.drag({100, 700}, {500, 700});
    // The erased stroke still counts as one object and the new drag adds the second, which shows
    // that the pen writes again.
    EXPECT_THAT(page().objects(), SizeIs(2));
}

TEST_F(TouchInputTest, FingersThatLandLateAreWritersNotAHand)
{
    fingers.put({{0, {100, 100}}});
    // Blocks without handling events, so finger 0 has been down alone for 120 ms when the others
    // come. Four fingers then write four strokes instead of erasing.
    QTest::qSleep(120);
    fingers.put({{1, {200, 100}}});
    fingers.put({{2, {300, 100}}, {3, {400, 100}}});
    fingers.slide({0, 400});
    fingers.liftAll();
    EXPECT_THAT(page().objects(), SizeIs(4));
}

TEST_F(TouchInputTest, FiveFingersHeldStillBlackTheScreen)
{
    QSignalSpy black(&view, &GraphicsView::blackScreen);
    fingers.put(inARow(5, {100, 100}, {60, 10}));
    // The same five fingers, but moved before they are held. The wait of 700 ms runs the event
    // loop, so a hold timer would have its chance to fire.
    fingers.slide({0, 100}, 1);
    QTest::qWait(700);
    fingers.liftAll();
    EXPECT_THAT(black, IsEmpty());

    fingers.put(inARow(5, {100, 100}, {60, 10}));
    EXPECT_TRUE(waitFor([&] { return !black.isEmpty(); }));
    fingers.liftAll();
}

TEST_F(TouchInputTest, TwoFingersMoveThePageAsOneUndoEntryAndZoomItWhenSelecting)
{
    BaseObject* stroke = addStroke({100, 800}, {300, 800});
    fingers.put(inARow(2, {500, 100}, {599, 0}));
    fingers.slide({100, 50});
    // One finger is gone, so the next slide must not move the page further. The stroke stays at
    // the (100, 50) reached with both fingers.
    fingers.lift({0});
    fingers.slide({200, 200}); // the hand is on its way up
    fingers.liftAll();
    EXPECT_THAT(page().objects(), SizeIs(1));
    EXPECT_EQ(stroke->pos(), QPointF(100, 50));
    EXPECT_EQ(undoEntries(), 2);

    command(ActionId::Select);
    fingers.put(inARow(2, {500, 100}, {200, 0}));
    // The gap grows from 200 to 214, a factor of 1.07, which is still too little to start a zoom.
    fingers.put(inARow(2, {493, 100}, {214, 0}));
    EXPECT_EQ(stroke->handleScale(), 1);
    fingers.put(inARow(2, {485, 100}, {230, 0}));
    fingers.liftAll();
    // 230 / 200 = 1.15, measured from the gap at landing and not from the 214 in between.
    EXPECT_DOUBLE_EQ(stroke->handleScale(), 1.15);
    // The stroke's centre was x = 200, then 300 after the move, which is 660 left of 960. Zooming
    // keeps x = 960 in place, not the midpoint between the fingers at 600.
    EXPECT_NEAR(stroke->sceneRect().center().x(), 960 - 660 * 1.15, 0.01);
}

TEST_F(TouchInputTest, PinchOnASelectedObjectIsOneUndoEntry)
{
    BaseObject* stroke = addStroke({200, 200}, {800, 600});
    select({stroke});
    const QRectF before = stroke->sceneRect();
    fingers.put({{0, {400, 400}}});
    fingers.put({{1, {600, 400}}});
    // At step 5 the fingers are at (350, 375) and (675, 425), about 329 apart instead of 200, a
    // factor of roughly 1.64.
    for (int step = 1; step <= 5; ++step)
        fingers.put({{0, {400.0 - 10 * step, 400.0 - 5 * step}},
                     {1, {600.0 + 15 * step, 400.0 + 5 * step}}});
    fingers.liftAll();
    EXPECT_GT(stroke->handleScale(), 1.5);
    EXPECT_EQ(undoEntries(), 2);
    command(ActionId::Undo);
    // Compared in whole pixels, so that rounding in the scaling does not matter.
    EXPECT_EQ(stroke->sceneRect().toRect(), before.toRect());
}

TEST_F(TouchInputTest, OneFingerDoesWhatTheMouseDoes)
{
    command(ActionId::Quadrilateral);
    fingers.drag({200, 200}, {400, 300});
    command(ActionId::InsertTable);
    fingers.drag({900, 200}, {1300, 500});
    ASSERT_THAT(page().objects(), SizeIs(2));
    BaseObject* figure = page().objects().first();

    // Starts on empty ground and frames the quadrilateral alone, since the table begins at x =
    // 900. No Select command is given before it.
    fingers.drag({100, 100}, {500, 400});
    EXPECT_THAT(page().selectedObjects(), ElementsAre(figure));
    fingers.drag({300, 250}, {350, 450});
    EXPECT_EQ(figure->pos(), QPointF(50, 200));

    figure->setLinker("1", FileOrigin::Teacher);
    figure->setLinkerType(LinkerType::Page);
    figure->setLinkerTrigger(LinkerTrigger::DoubleClick);
    int opened = 0;
    QObject::connect(&page(), &PageScene::openLinker, &view, [&] { ++opened; });
    const int interval = QApplication::doubleClickInterval();
    // A minute between taps still makes a double click, so a slow machine cannot split the pair.
    // The setting is application-wide and is put back below.
    QApplication::setDoubleClickInterval(60'000);
    fingers.tap({350, 450});
    // Two pixels beside the first tap, which must still count as the same place.
    fingers.tap({352, 450});
    QApplication::setDoubleClickInterval(interval);
    EXPECT_EQ(opened, 1);
}

TEST_F(TouchInputTest, OneFingerHoldsAToolWhileAnotherWrites)
{
    page().tools().addTool(std::make_unique<PlainTool>());
    fingers.put({{0, {100, 100}}});
    // Finger 0 landed on the tool's square and finger 1 lands on bare page. The same slide then
    // moves the tool by 400 and draws one stroke.
    fingers.put({{1, {900, 100}}});
    fingers.slide({0, 400});
    fingers.lift({0});
    fingers.liftAll();
    EXPECT_EQ(page().tools().tools().first()->pos(), QPointF(0, 400));
    EXPECT_THAT(page().objects(), SizeIs(1));

    fingers.drag({900, 800}, {1300, 800});
    EXPECT_THAT(page().objects(), SizeIs(2));
}

TEST_F(TouchInputTest, FingerErasureEndsWithTheFinger)
{
    addStroke({100, 300}, {900, 300});
    const QImage before = rendered(page());
    command(ActionId::PointEraser);
    fingers.drag({400, 200}, {400, 400});
    EXPECT_EQ(undoEntries(), 2);
    command(ActionId::Undo);
    EXPECT_EQ(rendered(page()), before);
}

TEST_F(TouchInputTest, CancelledTouchKeepsItsInkAndFreesTheMouse)
{
    fingers.put({{0, {100, 100}}});
    fingers.slide({400, 0});
    // Sent straight to the viewport, past the helper, which therefore still holds finger 0 as down
    // until `liftAll` at the end.
    QTouchEvent cancel(QEvent::TouchCancel, Fingers::device());
    QApplication::sendEvent(view.viewport(), &cancel);
    EXPECT_THAT(page().objects(), SizeIs(1));
    draw({100, 500}, {500, 500});
    EXPECT_THAT(page().objects(), SizeIs(2));
    fingers.liftAll();
}

} // namespace

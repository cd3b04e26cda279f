/*
 * Drives the view with mouse and key events, as a user would, and checks the objects, pixels and
 * undo entries that result. A test picks its tool with a command, then sends a whole gesture, or a
 * bare press, move or release where the state in between matters. colorAt and rendered paint the
 * page afresh, whereas screenshot shows what has reached the screen, so only the latter can reveal
 * a missing repaint.
 */
#include "EditingFixture.h"

#include "elements/shapes/FigureObject.h"
#include "elements/strokes/PackedPoint.h"
#include "elements/strokes/PenKinds.h"
#include "pages/FigureMaker.h"

#include <QSignalSpy>

namespace {

class MouseInputTest : public EditingFixture
{
protected:
    // Throws std::bad_cast if the newest object is no stroke, and needs a page that isn't empty.
    CurveObject& lastStroke() { return dynamic_cast<CurveObject&>(*page().objects().last()); }
};

TEST_F(MouseInputTest, EachPenLeavesItsOwnKindOfInkAsOneUndoEntry)
{
    const QImage blank = rendered(page());
    std::vector<std::pair<ActionId, int>> pens = {
        {ActionId::Pencil, 2},   {ActionId::TexturePen, 3},  {ActionId::BorderPen, 4},
        {ActionId::SoftPen, 5},  {ActionId::Highlighter, 6}, {ActionId::ObjectPen, 7},
        {ActionId::BrushPen, 32}};
    // The list pins the numbers of today's pens; one that came later is drawn with too. The
    // intelligent pen leaves a figure, and the second of the two pens has its own test.
    for (const PenKind& pen : penKinds()) {
        const bool listed = std::any_of(pens.begin(), pens.end(), [&pen](const auto& entry) {
            return entry.first == pen.action;
        });
        if (!listed && pen.create()->joinsThePage() && pen.type != ObjectType::TwoPenCurve)
            pens.emplace_back(pen.action, int(pen.type));
    }
    for (const auto& [pen, type] : pens) {
        SCOPED_TRACE(type);
        command(pen);
        // The button is still down after this, so the next check sees the ink of an unfinished
        // stroke.
        holdAndMove(view, pointsAlong({100, 100}, {600, 300}));
        EXPECT_NE(rendered(page()), blank);
        sendMouse(view, QEvent::MouseButtonRelease, {600, 300});
        ASSERT_THAT(page().objects(), SizeIs(1));
        EXPECT_EQ(int(lastStroke().objectType()), type);
        EXPECT_NE(rendered(page()), blank);
        // A single undo has to bring back the blank page. That proves the stroke was one entry,
        // and it clears the page for the next pen.
        command(ActionId::Undo);
        EXPECT_EQ(rendered(page()), blank);
    }
}

TEST_F(MouseInputTest, TwoQuickTapsAreTwoDots)
{
    click(view, {100, 100});
    // Qt reports the second press of a quick pair as a double click instead of a press, so a view
    // that handled presses alone would lose the second dot.
    sendMouse(view, QEvent::MouseButtonDblClick, {102, 100});
    sendMouse(view, QEvent::MouseButtonRelease, {102, 100});
    EXPECT_THAT(page().objects(), SizeIs(2));
}

TEST_F(MouseInputTest, JitterIsDroppedButTheSoftPenKeepsFinerSteps)
{
    // The same press, three-pixel move and release must leave two points with the pencil but three
    // with the soft pen.
    for (const auto& [pen, points] : {std::pair(ActionId::Pencil, 2), {ActionId::SoftPen, 3}}) {
        command(pen);
        sendMouse(view, QEvent::MouseButtonPress, {100, 100});
        QTest::qSleep(20);
        sendMouse(view, QEvent::MouseMove, {103, 100});
        sendMouse(view, QEvent::MouseButtonRelease, {103, 100});
        EXPECT_THAT(lastStroke().points(), SizeIs(points));
    }
}

TEST_F(MouseInputTest, BrushThinsWithSpeedAndSwellsAtRest)
{
    command(ActionId::BrushPen);
    view.toolSettings().changePenWidth(10);
    // The second stretch covers 20 pixels in 20 steps, so its reports lie one pixel apart, which
    // is as good as resting. With a pen width of 10, the ink thins to half, 5, and swells to one
    // and a half times, 15.
    drag(view, pointsAlong({100, 100}, {500, 100}) + pointsAlong({500, 100}, {520, 100}, 20));
    EXPECT_EQ(packedWidthX(lastStroke().points().at(10)), 5);
    EXPECT_EQ(packedWidthX(lastStroke().lastPoint()), 15);
}

TEST_F(MouseInputTest, SecondWriterHasBlueInk)
{
    command(ActionId::TwoPens);
    // Where a stroke starts decides its writer, not where it goes. Starting at 960, the edge
    // itself, it stays black on its way right; starting at 961, the next one is blue although it
    // runs left to 700.
    draw({960, 100}, {1200, 100});
    EXPECT_EQ(lastStroke().color(), Qt::black);
    draw({961, 200}, {700, 200});
    EXPECT_EQ(lastStroke().color(), Qt::blue);
    EXPECT_EQ(colorAt(960, 900), QColor(200, 200, 200));
}

TEST_F(MouseInputTest, IntelligentPenLeavesOneFigureAndNoStroke)
{
    command(ActionId::IntelligentPen);
    view.toolSettings().changePenColor(Qt::red);
    drag(view, pointsAlong({100, 100}, {900, 500}, 20));
    ASSERT_THAT(page().objects(), SizeIs(1));
    EXPECT_EQ(page().objects().first()->objectType(), ObjectType::Figure);
    EXPECT_EQ(page().objects().first()->color(), Qt::red);
    // The log must hold the finished figure alone, so a replay never shows the raw stroke that was
    // drawn for it.
    EXPECT_THAT(loggedNames(), ElementsAre("AddObjectCommand"));
}

TEST_F(MouseInputTest, FiguresLinesAndTablesAreDraggedOut)
{
    const std::pair<ActionId, ObjectType> shapes[] = {{ActionId::Ellipse, ObjectType::Figure},
                                                      {ActionId::Arrow, ObjectType::Line},
                                                      {ActionId::InsertTable, ObjectType::Table}};
    for (const auto& [id, type] : shapes) {
        command(id);
        command(ActionId::NewWhitePage); // a new page draws the same
        // Dragged from the lower right to the upper left, so the corners come in reverse order.
        // The middle is ((600 + 200) / 2, (500 + 200) / 2) = (400, 350), and the shape may lie up
        // to 15 off it.
        draw({600, 500}, {200, 200});
        ASSERT_THAT(page().objects(), SizeIs(1));
        EXPECT_EQ(page().objects().first()->objectType(), type);
        EXPECT_LT(QLineF(page().objects().first()->sceneRect().center(), {400, 350}).length(), 15);
        EXPECT_EQ(undoEntries(), 1);
    }
    EXPECT_EQ(page().toolMode(), ToolMode::Select);
}

TEST_F(MouseInputTest, TriangleGetsItsCirclesWhereItIsShown)
{
    FigureMaker maker(page(), page().editor());
    auto triangle = maker.createFigure(FigureKind::Triangle, {}, FigureMaker::Look::Figure);
    triangle->setPoint(0, {0, 0});
    triangle->setPoint(1, {400, 0});
    triangle->setPoint(2, {0, 300});
    // The corners are in the triangle's own coordinates, so after this move the circles must be
    // shifted by (100, 100) too. The triangle itself isn't added to the page, which will hold only
    // circles.
    triangle->moveBy(100, 100);
    maker.addIncircle(*triangle);
    maker.addCircumcircle(*triangle);
    // All three corners now lie on one line, which has no circumcircle, so the next call must add
    // nothing.
    triangle->setPoint(2, {800, 0});
    maker.addCircumcircle(*triangle);

    ASSERT_THAT(page().objects(), SizeIs(2));
    // The sides are 300, 400 and 500, so the inner radius is (300 + 400 - 500) / 2 = 100 around
    // (200, 200). That spans 100 to 300, and 3 more on either side give 97 and a size of 206.
    EXPECT_EQ(page().objects().at(0)->sceneRect().toRect(), QRect(97, 97, 206, 206));
    // The outer radius is half the longest side, 250, around that side's middle at (300, 250). The
    // circle spans 50 to 550 across and 0 to 500 down, again with 3 more on either side.
    EXPECT_EQ(page().objects().at(1)->sceneRect().toRect(), QRect(47, -3, 506, 506));
}

TEST_F(MouseInputTest, UndoingAnErasureBringsBackOnlyWhatItTook)
{
    for (int y : {100, 200, 300})
        addStroke({100, double(y)}, {700, double(y)});
    command(ActionId::PointEraser);
    draw({300, 50}, {300, 350});
    const QImage afterFirst = rendered(page());
    EXPECT_NE(colorAt(300, 200), Qt::black);

    command(ActionId::LastEraser);
    command(ActionId::LargePointEraser);
    // This runs only 20 pixels beside the first erasure, so undoing it must leave the earlier gaps
    // open. The entries are three strokes and two erasures, 5 in all.
    draw({320, 50}, {320, 350});
    EXPECT_NE(colorAt(350, 200), Qt::black);
    EXPECT_EQ(undoEntries(), 5);
    command(ActionId::Undo);
    EXPECT_EQ(rendered(page()), afterFirst);
}

TEST_F(MouseInputTest, AnErasureAndItsUndoReachTheScreen)
{
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    page().editor().addImage(red, {200, 500, 200, 200});
    addStroke({100, 200}, {700, 200});
    // Repainting happens after the edit returns, so the screen is polled until the colour appears.
    const auto shows = [](const QPoint& point, const QColor& color) {
        return waitFor([&] { return screenshot().pixelColor(point) == color; });
    };
    ASSERT_TRUE(shows({300, 200}, Qt::black));
    const struct
    {
        ActionId eraser;
        QPoint spot;
        QColor color;
    } cases[] = {{ActionId::PointEraser, {300, 200}, Qt::black},
                 {ActionId::PictureEraser, {300, 600}, Qt::red}};
    for (const auto& erased : cases) {
        SCOPED_TRACE(int(erased.eraser));
        command(erased.eraser);
        draw(erased.spot - QPoint(0, 60), erased.spot + QPoint(0, 60));
        EXPECT_TRUE(shows(erased.spot, QColor(22, 84, 69)));
        command(ActionId::Undo);
        EXPECT_TRUE(shows(erased.spot, erased.color));
    }
}

TEST_F(MouseInputTest, QuickSwipeErasesAllThatItCrossed)
{
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    page().editor().addImage(red, {200, 500, 200, 200});
    for (const ActionId eraser :
         {ActionId::PointEraser, ActionId::LargePointEraser, ActionId::ObjectEraser}) {
        SCOPED_TRACE(int(eraser));
        // The new stroke covers the gap that the pass before left in the old one, so the spot is
        // black again before the swipe.
        BaseObject* stroke = addStroke({100, 200}, {700, 200});
        command(eraser);
        // Two reports, 400 pixels apart, on either side of the line.
        drag(view, pointsAlong({300, 0}, {300, 400}, 1));
        EXPECT_NE(colorAt(300, 200), Qt::black);
        // The point erasers only cut a piece out, so the whole stroke is expected to go with the
        // object eraser alone.
        if (eraser == ActionId::ObjectEraser) {
            EXPECT_FALSE(page().holds(stroke));
        }
    }
    command(ActionId::PictureEraser);
    drag(view, pointsAlong({300, 450}, {300, 750}, 1));
    EXPECT_NE(colorAt(300, 600), Qt::red);
}

TEST_F(MouseInputTest, EachEraserTakesOnlyWhatIsItsOwn)
{
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    page().editor().addImage(red, {200, 200, 200, 200});
    BaseObject* stroke = addStroke({100, 300}, {700, 300});
    BaseObject* locked = addStroke({100, 310}, {700, 310}, Qt::blue);
    locked->setLocked(true);
    addStroke({250, 250}, {252, 250});

    command(ActionId::PictureEraser);
    click(view, {251, 250}); // a stroke wholly inside goes under any eraser
    click(view, {300, 300});
    // Of the four objects, only the short stroke is gone. The picture stays an object although a
    // part of it has been erased.
    EXPECT_THAT(page().objects(), SizeIs(3));
    EXPECT_EQ(colorAt(300, 300), Qt::black);
    // The stroke is 6 wide and covers 297 to 303, so at 290 the erased picture lets the board
    // through.
    EXPECT_EQ(colorAt(300, 290), QColor(22, 84, 69));

    command(ActionId::ObjectEraser);
    // The click falls midway between the strokes at 300 and 310 and reaches both, so the lock is
    // all that keeps the second one.
    click(view, {600, 305});
    EXPECT_FALSE(page().holds(stroke));
    EXPECT_TRUE(page().holds(locked));
}

TEST_F(MouseInputTest, RubberBandSelectsAndADragMovesAllThatIsSelected)
{
    BaseObject* first = addStroke({200, 200}, {400, 200});
    BaseObject* second = addStroke({200, 300}, {400, 300});
    BaseObject* third = addStroke({200, 600}, {400, 600});
    command(ActionId::Select);
    // The band encloses the strokes at 200 and 300 but not the one at 600. The next drag starts on
    // the second stroke and has to carry the first along.
    draw({100, 100}, {500, 400});
    draw({250, 300}, {350, 350});
    click(view, {350, 350}); // moves nothing, so it is no undo entry

    EXPECT_EQ(first->pos(), QPointF(100, 50));
    EXPECT_EQ(second->pos(), QPointF(100, 50));
    EXPECT_EQ(third->pos(), QPointF());
    // Three added strokes and one move. Selecting makes no entry.
    EXPECT_EQ(undoEntries(), 4);
}

TEST_F(MouseInputTest, FreeMoveIsTakenBackAsANewUndoEntry)
{
    BaseObject* stroke = addStroke({200, 200}, {400, 200});
    command(ActionId::FreeMove);
    // The drag starts far from the stroke, which still moves by (30, -20) because this tool needs
    // no object under it.
    draw({800, 800}, {830, 780});
    command(ActionId::ResetPan);
    EXPECT_EQ(stroke->pos(), QPointF());
    // Resetting is an entry of its own, so undoing it returns to the moved place and not to the
    // start.
    command(ActionId::Undo);
    EXPECT_EQ(stroke->pos(), QPointF(30, -20));
}

TEST_F(MouseInputTest, RightClickAsksForTheMenuOfWhatIsUnderIt)
{
    BaseObject* stroke = addStroke({200, 200}, {400, 200});
    ObjectList asked;
    // The board's own receivers are cut off, so the request is only written down and no menu
    // opens.
    QObject::disconnect(&page(), &PageScene::popMenu, nullptr, nullptr);
    QObject::connect(&page(), &PageScene::popMenu, &view,
                     [&](BaseObject* object) { asked << object; });
    click(view, {300, 200}, Qt::RightButton);
    click(view, {300, 800}, Qt::RightButton);
    // Released 20 pixels away, this is a drag and no click, so it must not ask for a third menu.
    // The nullptr in the result stands for the click on the empty spot.
    sendMouse(view, QEvent::MouseButtonPress, {300, 800}, Qt::RightButton);
    sendMouse(view, QEvent::MouseButtonRelease, {320, 800}, Qt::RightButton);
    EXPECT_THAT(asked, ElementsAre(stroke, nullptr));
}

TEST_F(MouseInputTest, ArrowKeyTurnsOnePage)
{
    lesson().newWhitePage();
    lesson().newWhitePage();
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(lesson().currentIndex(), 1);
    // Left leads on to index 2 and not back to 0.
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(lesson().currentIndex(), 2);
}

} // namespace

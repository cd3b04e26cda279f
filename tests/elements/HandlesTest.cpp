/*
 * Sends mouse and touch input to objects in a view and checks how their handles respond. To be
 * moved, scaled or turned, an object signals its relay, and the fixture carries the step out on
 * the object. Tests therefore place() an object first, then drag or click at scene points, and
 * read its geometry together with the two logs, `finals` and `changes`.
 */
#include "Samples.h"

namespace {

class HandlesTest : public testing::Test
{
protected:
    HandlesTest()
    {
        // Larger than the 600 by 500 scene, so all of it is in view without scroll bars.
        view.resize(700, 600);
        QObject::connect(&relay, &ObjectRelay::moveEx,
                         [this](auto object, double x, double y, bool last) {
                             object->moveBy(x, y);
                             // `last` is true for the step that ends a gesture, so this counts
                             // finished gestures and not steps.
                             finals += last;
                         });
        QObject::connect(&relay, &ObjectRelay::scaleEx,
                         [](auto object, auto x, auto y) { object->scaleBy(x, y); });
        QObject::connect(&relay, &ObjectRelay::rotateEx,
                         [](auto object, double a) { object->rotateBy(a); });
        QObject::connect(&relay, &ObjectRelay::scaleAt,
                         [this](auto object, QPointF at, double x, double y, bool last) {
                             object->scaleAtPoint(at, x, y);
                             finals += last;
                         });
        QObject::connect(&relay, &ObjectRelay::rotateAt,
                         [](auto object, QPointF at, double a) { object->rotateAtPoint(at, a); });
        QObject::connect(&relay, &ObjectRelay::aboutToChange, [this] { changes += '('; });
        QObject::connect(&relay, &ObjectRelay::contentChanged, [this] { changes += ')'; });
    }

    /// Puts the object on the scene, selected, and carries out its steps as a page would.
    template <typename T>
    T* place(std::unique_ptr<T> owned)
    {
        // The scene owns the object from here on; the returned pointer is for use within the test
        // and must not be deleted.
        T* object = owned.release();
        scene.addItem(object);
        // Has to come before setSelected(), which Qt ignores for an item that is not selectable.
        object->setFlag(QGraphicsItem::ItemIsSelectable);
        object->setSelected(true);
        object->setRelay(&relay);
        return object;
    }

    // Reports both fingers in one state, with the ends of `now` as their places. Successive calls
    // form one gesture, since `fingers` keeps where the last call left them.
    void touch(BaseObject* object, Qt::TouchPointState state, const QLineF& now)
    {
        QTouchEvent::TouchPoint a(1), b(2);
        a.setState(state);
        b.setState(state);
        a.setScenePos(now.p1());
        b.setScenePos(now.p2());
        a.setLastScenePos(fingers.p1());
        b.setLastScenePos(fingers.p2());
        // Not earlier: the last positions set above are read from the old value.
        fingers = now;
        object->touchGesture({a, b});
    }

    void doubleClick(const QPointF& point)
    {
        click(view, point);
        // Qt sends the double click in place of the second press, so a release has to follow it.
        sendMouse(view, QEvent::MouseButtonDblClick, point);
        sendMouse(view, QEvent::MouseButtonRelease, point);
    }

    int finals = 0;
    // One "(" when a change is announced and one ")" when it is done, so "()()" means two complete
    // changes, not nested.
    QString changes;
    QLineF fingers;
    // Declared before the scene and thus destroyed after it, so the relay outlives the objects
    // that the scene owns.
    ObjectRelay relay;
    QGraphicsScene scene{0, 0, 600, 500};
    QGraphicsView view{&scene};
};

TEST_F(HandlesTest, BodyMovesCornerScalesAndKnobTurns)
{
    auto* picture = place(sampleBox<ImageObject>());
    drag(view, pointsAlong({100, 100}, {150, 150}));
    EXPECT_EQ(picture->sceneRect(), QRectF(100, 100, 170, 100));
    EXPECT_EQ(finals, 1);
    // Pulls the bottom right corner by (170, 100), which is the picture's own size, so both sides
    // double.
    drag(view, pointsAlong({270, 200}, {440, 300}));
    EXPECT_EQ(picture->sceneRect().toRect(), QRect(100, 100, 340, 200));
    // The centre is (270, 200). The knob goes from straight above it to straight right of it, 115
    // away both times: a quarter turn, which swaps width and height around that centre.
    drag(view, {{270, 85}, {385, 200}});
    EXPECT_EQ(picture->sceneRect().toRect(), QRect(170, 30, 200, 340));
}

TEST_F(HandlesTest, FirstClickOnlySelectsAndALockedObjectOnlyUnlocks)
{
    auto* picture = place(sampleBox<ImageObject>());
    picture->setSelected(false);
    picture->setLocked(true);
    drag(view, pointsAlong({100, 100}, {150, 150}));
    // The middle of the lock icon, 15 in from the right edge at 220 and 15 down from the top at
    // 50. This click selects; the same click later unlocks.
    click(view, {205, 65});
    EXPECT_TRUE(picture->isSelected() && picture->isLocked());
    EXPECT_EQ(picture->sceneRect(), kSampleBox);
    click(view, {205, 65});
    EXPECT_FALSE(picture->isLocked());
    // The refused drag and the selecting click leave no trace here; unlocking is the one change.
    EXPECT_EQ(changes, "()");
}

TEST_F(HandlesTest, ClickThatSlipsStillEndsItsMove)
{
    place(sampleBox<ImageObject>())->setSelected(false);
    drag(view, {{100, 100}, {103, 100}});
    EXPECT_EQ(finals, 1);
}

TEST_F(HandlesTest, ObjectFollowsTwoFingersButNotAJump)
{
    auto* picture = place(sampleBox<ImageObject>());
    touch(picture, Qt::TouchPointPressed, {80, 100, 180, 100});
    touch(picture, Qt::TouchPointMoved, {80, 100, 200, 110});
    touch(picture, Qt::TouchPointMoved, {80, 100, 205, 90});
    // The points of the picture that were first touched stay under the fingers, which takes
    // moving, turning and scaling at once.
    EXPECT_EQ(picture->mapToScene(80, 100).toPoint(), QPoint(80, 100));
    EXPECT_EQ(picture->mapToScene(180, 100).toPoint(), QPoint(205, 90));
    // The second finger leaps from (205, 90) to (120, 130), bringing the fingers from about 125
    // apart to 50. The step is ignored and the picture stays put.
    touch(picture, Qt::TouchPointMoved, {80, 100, 120, 130});
    EXPECT_EQ(picture->mapToScene(180, 100).toPoint(), QPoint(205, 90));
    touch(picture, Qt::TouchPointReleased, fingers);
    // A second release must not end the gesture again.
    touch(picture, Qt::TouchPointReleased, fingers);
    EXPECT_EQ(finals, 1);
}

TEST_F(HandlesTest, VertexIsDraggedAndPutBack)
{
    auto* figure = place(sampleFigure(FigureKind::Triangle));
    figure->setPenWidth(6);
    // The fixture does not handle this signal, so the test itself moves the vertex when the figure
    // asks.
    QObject::connect(figure, &FigureObject::moveAnglePoint,
                     [=](auto, int index, QPointF to) { figure->setPoint(index, to); });
    const QImage before = rendered(scene);
    drag(view, pointsAlong({110, 50}, {300, 80}));
    EXPECT_EQ(figure->point(2), QPointF(300, 80));
    figure->setPoint(2, {110, 50});
    EXPECT_EQ(rendered(scene), before);
}

TEST_F(HandlesTest, ConnectorIsReshapedByItsEndAndUnlockedInItsMiddle)
{
    auto* line = place(sampleLine(LineKind::Elbow));
    drag(view, pointsAlong({200, 150}, {350, 350}));
    EXPECT_EQ(line->rect(), QRectF(50, 50, 300, 300));
    // The drag takes many steps but counts as one change.
    EXPECT_EQ(changes, "()");
    line->setLocked(true);
    // The middle of the rectangle (50, 50, 300, 300) that the drag left.
    click(view, {200, 200});
    EXPECT_FALSE(line->isLocked());
}

TEST_F(HandlesTest, GalleryPicksPicturesAndIsResizedNotScaled)
{
    auto* gallery = place(sampleBox<ImageWindowObject>());
    gallery->addImage(samplePicture(Qt::green));
    gallery->setSelected(false);
    // Picking works on an unselected gallery and does not select it.
    click(view, gallery->buttonRect(0).center());
    EXPECT_EQ(gallery->current(), 0);
    EXPECT_FALSE(gallery->isSelected());
    gallery->setSelected(true);
    drag(view, pointsAlong({220, 150}, {390, 200}));
    EXPECT_EQ(gallery->rect().toRect(), QRect(50, 50, 340, 150));
    // The corner drag changed the rectangle itself, leaving no scale in the transform.
    EXPECT_TRUE(gallery->transform().isIdentity());
}

TEST_F(HandlesTest, TableBordersAreDraggedAndAMergedCellIsNoLongerEdited)
{
    auto* table = place(sampleBox<TableObject>());
    doubleClick({90, 70});
    // Pulls the first column's right border to x 10, beyond the table's left edge at 50. The
    // column stops at a width of 21.
    drag(view, {{129, 70}, {10, 70}});
    EXPECT_EQ(table->cells().at(0).span, QRect(50, 50, 21, 40));
    doubleClick({110, 70});
    table->setEditCellText("x");
    // The second column keeps its width of 80 and moves up to the border, at 50 + 21 = 71.
    EXPECT_EQ(table->editCellRect(), QRect(71, 50, 80, 40));
    EXPECT_EQ(changes, "()()");

    // Leaves the button down, so that the bounds can be checked in mid-drag; the release follows
    // by hand.
    holdAndMove(view, {{60, 60}, {400, 70}});
    EXPECT_TRUE(table->boundingRect().contains(400, 70));
    sendMouse(view, QEvent::MouseButtonRelease, {400, 70});
    table->mergeCells();
    EXPECT_EQ(table->cells().size(), 3);
    EXPECT_TRUE(table->editCellRect().isNull());
    table->setSelected(false);
    EXPECT_FALSE(table->isEditMode());
}

TEST_F(HandlesTest, DoubleClickOnATextAsksForItsEditorAndOpensItsLink)
{
    auto* text = place(sampleBox<TextObject>());
    text->setLinker("https://example.org", FileOrigin::Teacher);
    text->setLinkerTrigger(LinkerTrigger::DoubleClick);
    QString calls;
    QObject::connect(text, &TextObject::changeText, [&] { calls += "edit "; });
    QObject::connect(&relay, &ObjectRelay::openLinker, [&] { calls += "link"; });
    doubleClick({100, 70});
    // The order counts: the editor is asked for before the link opens.
    EXPECT_EQ(calls, "edit link");
}

} // namespace

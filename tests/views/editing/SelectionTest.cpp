/*
 * Checks the commands that work on selected objects: stacking, deleting, aligning, grouping,
 * locking, hiding and clearing. Each test starts from the same four strokes and looks at the
 * page's object list, whose order is the stacking order, and at bounds and flags before and after
 * undo.
 */
#include "EditingFixture.h"

#include "views/lesson/LessonDocument.h"

namespace {

class SelectionTest : public EditingFixture
{
protected:
    BaseObject* a = addStroke({100, 100}, {300, 100}, Qt::red);
    BaseObject* b = addStroke({150, 200}, {400, 200}, Qt::green);
    BaseObject* c = addStroke({200, 50}, {200, 300}, Qt::blue);
    // Far to the right of the others, so that it sets the right edge in the alignment test.
    BaseObject* d = addStroke({30200, 400}, {30500, 400});
};

TEST_F(SelectionTest, StackingSwapsTwoObjectsAndIsSaved)
{
    select({c});
    command(ActionId::SendToBack);
    // c changes places with a, the lowest, while b keeps its own; c is not pushed in below both.
    EXPECT_THAT(page().objects(), ElementsAre(c, b, a, d));
    command(ActionId::BringForward);
    EXPECT_THAT(page().objects(), ElementsAre(b, c, a, d));
    page().clearSelection();
    EXPECT_EQ(colorAt(200, 100), Qt::red);
    EXPECT_EQ(undoEntries(), 4);

    const QImage shown = rendered(page());
    ASSERT_TRUE(view.document().saveTo(folder.filePath("a.iwb")));
    ASSERT_TRUE(view.document().openPath(folder.filePath("a.iwb")));
    EXPECT_EQ(rendered(page()), shown);
}

TEST_F(SelectionTest, UndoneDeletionReturnsBetweenTheSameNeighbours)
{
    select({b});
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_THAT(page().objects(), ElementsAre(a, c, d));
    command(ActionId::Undo);
    EXPECT_THAT(page().objects(), ElementsAre(a, b, c, d));
}

TEST_F(SelectionTest, AlignmentGoesByTrueBoundsAndSkipsWhatIsLocked)
{
    b->setLocked(true);
    select({a, b, d});
    command(ActionId::AlignRight);
    EXPECT_EQ(a->sceneRect().right(), d->sceneRect().right());
    EXPECT_EQ(b->pos(), QPointF());
    command(ActionId::AlignLeft);
    // After the first alignment a, 200 long, starts near 30300, so d at 30200 is the leftmost and
    // a moves to it.
    EXPECT_EQ(a->sceneRect().left(), d->rect().left());
}

TEST_F(SelectionTest, GroupIsTheSameThroughUndoAndItsPartsReturnToTheirPlaces)
{
    select({a, b});
    command(ActionId::Combine);
    BaseObject* group = page().objects().last();
    EXPECT_THAT(page().objects(), ElementsAre(c, d, group));

    select({group});
    draw({120, 150}, {220, 450});
    command(ActionId::BreakCombine);
    EXPECT_THAT(page().objects(), ElementsAre(c, d, a, b));
    EXPECT_EQ(a->sceneRect(), a->rect().translated(100, 300));

    // Takes back the breaking, the drag and the grouping, in that order.
    for (int i = 0; i < 3; ++i)
        command(ActionId::Undo);
    EXPECT_THAT(page().objects(), ElementsAre(a, b, c, d));
    EXPECT_EQ(a->sceneRect(), a->rect());
}

TEST_F(SelectionTest, LockHideAndClearAreUndoneObjectByObject)
{
    select({a});
    command(ActionId::Hide);
    select({b});
    command(ActionId::Lock);
    command(ActionId::ShowAll);
    command(ActionId::ClearPage);
    EXPECT_THAT(page().objects(), IsEmpty());

    // The first undo brings the cleared objects back, the second hides a again, and the third
    // unlocks b.
    command(ActionId::Undo);
    command(ActionId::Undo);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible() && b->isLocked());
    command(ActionId::Undo);
    EXPECT_FALSE(b->isLocked());
}

} // namespace

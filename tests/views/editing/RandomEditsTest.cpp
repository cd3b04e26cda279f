/*
 * Applies 120 random edits per seed and compares pictures of the page. After an edit, the entries
 * that it made are undone and redone; now and then a few edits are taken back for good, so that
 * later ones branch off from an older state. The replay log is checked along the way, at the end,
 * and again after saving and reopening. Edits go through the mouse, commands or the page's own
 * interfaces, and look() is the common measure for all of them.
 */
#include "EditingFixture.h"

#include "elements/shapes/FigureObject.h"
#include "pages/animation/AnimateManager.h"
#include "pages/history/Gesture.h"
#include "views/lesson/LessonDocument.h"

#include <random>

namespace {

/// Mixed edits at random, held to three promises: undo gives back the page before an edit, redo
/// the page after it, and a replay ends on the page that it started from.
class RandomEditsTest : public EditingFixture, public testing::WithParamInterface<int>
{
protected:
    static constexpr QRect kArea{0, 0, 640, 480};

    // Gives 0 to limit - 1. The limit must be above zero, as it is a divisor.
    int below(int limit) { return int(m_random() % limit); }
    QPointF anywhere() { return {60.0 + below(500), 60.0 + below(350)}; }

    template <typename T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[below(int(choices.size()))];
    }

    // Picks with replacement, so the same object may be drawn twice: three draws of A, B and A
    // select two objects. An empty page makes no draw at all, which would divide by zero.
    ObjectList selectSome(int most)
    {
        ObjectList chosen;
        const ObjectList all = page().objects();
        for (int left = all.isEmpty() ? 0 : most; left > 0; --left)
            chosen << all.at(below(all.size()));
        select(chosen);
        return page().selectedObjects();
    }

    void dragHandle(QRectF (BaseObject::*handle)(int) const)
    {
        // value(0) gives a null pointer for an empty selection, where first() would not be
        // allowed. Two times out of three a single object is asked for, otherwise up to three.
        const BaseObject* object = selectSome(oneOf({1, 1, 3})).value(0);
        // A line has its ends there, and dragging those is left out of the history on purpose.
        if (object && object->objectType() != ObjectType::Line) {
            // The handle is in the object's own coordinates and has to be mapped to the scene
            // before the mouse can grab it there.
            const QPointF from = object->mapToScene((object->*handle)(20).center());
            draw(from, from + QPointF(below(60) - 30, below(60) - 30));
        }
    }

    void dragVertex()
    {
        for (BaseObject* object : page().objects()) {
            // below(2) passes over a triangle half of the time, so later ones get their turn and
            // sometimes none is moved.
            auto* figure = qobject_cast<FigureObject*>(object);
            if (!figure || figure->figureKind() != FigureKind::Triangle || below(2))
                continue;
            const int vertex = below(3);
            // Only the third move is flagged as the last, as in a drag that reports twice before
            // it ends.
            for (bool last : {false, false, true})
                page().gesture().moveFigurePoint(figure, vertex, anywhere(), last);
            return;
        }
    }

    void edit()
    {
        view.toolSettings().changePenColor(QColor::fromHsv(below(360), 255, 255));
        view.toolSettings().changePenWidth(2 + below(10));
        const auto dragWith = [this](ActionId tool) {
            command(tool);
            drag(view,
                 pointsAlong(anywhere(), anywhere(), 4) + pointsAlong(anywhere(), anywhere(), 4));
        };
        const auto onSelection = [this](int most, ActionId id) {
            selectSome(most);
            command(id);
        };
        // The list is built anew on each call, but just one entry runs, before the locals that it
        // refers to go out of scope.
        const std::function<void()> edits[] = {
            [&] {
                dragWith(oneOf({ActionId::Pencil, ActionId::SoftPen, ActionId::Highlighter,
                                ActionId::BrushPen}));
            },
            [&] {
                dragWith(oneOf({ActionId::Pencil, ActionId::BorderPen, ActionId::TexturePen,
                                ActionId::ObjectPen}));
            },
            [&] {
                // Triangles stand here twice to be more frequent, since dragVertex has nothing to
                // do without one.
                dragWith(oneOf({ActionId::Triangle, ActionId::Triangle, ActionId::Cube,
                                ActionId::Arc, ActionId::InsertTable}));
            },
            [&] {
                dragWith(oneOf(
                    {ActionId::PointEraser, ActionId::LargePointEraser, ActionId::PictureEraser}));
            },
            [&] {
                page().editor().addImage(QPixmap(":/UI/Icon/appIcon.png"),
                                         {anywhere(), QSizeF(90, 70)});
            },
            [&] {
                const ObjectList objects = selectSome(2);
                for (bool last : {false, true})
                    page().gesture().moveObjects(objects, below(60) - 30, below(60) - 30, last);
            },
            [&] { dragHandle(&BaseObject::rotateHandleRect); },
            [&] { dragHandle(&BaseObject::scaleHandleRect); },
            [&] { dragVertex(); },
            [&] { onSelection(3, ActionId::Combine); },
            [&] {
                for (BaseObject* object : page().objects()) {
                    // select() clears what was chosen before, so the last group found is the one
                    // broken up. Without a group nothing is selected, because look() has cleared
                    // the selection before the edit.
                    if (object->objectType() == ObjectType::Combine)
                        select({object});
                }
                command(ActionId::BreakCombine);
            },
            [&] {
                onSelection(3, oneOf({ActionId::AlignLeft, ActionId::AlignTop, ActionId::AlignRight,
                                      ActionId::AlignBottom}));
            },
            [&] {
                onSelection(1, oneOf({ActionId::Lock, ActionId::Hide, ActionId::ShowAll,
                                      ActionId::Delete, ActionId::Clone}));
            },
            [&] {
                selectSome(2);
                page().animateManager().addAnimate(
                    {"", oneOf({AnimateType::Enter, AnimateType::ZoomIn, AnimateType::Rotate})});
                command(ActionId::PlayAnimation);
                // Ends the playback at once, so the picture taken next doesn't catch an object in
                // mid-animation.
                page().finishPlayback();
            },
        };
        edits[below(std::size(edits))]();
    }

    QImage look()
    {
        // Selection marks are not part of the page's content and would differ between two pictures
        // of the same state. This also means that an edit starts with nothing selected.
        page().clearSelection();
        QImage image(kArea.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        page().render(&painter, image.rect(), kArea);
        return image;
    }

    // Turning back and forth is exact only to the last bits, and an edge may round the other way.
    testing::AssertionResult looksLike(const QImage& expected)
    {
        return imagesMatch(look(), expected, 24, 40);
    }

    void repeat(ActionId id, int times)
    {
        for (int i = 0; i < times; ++i)
            command(id);
    }

    /// Runs the first `steps` commands without their pauses.
    void startReplay(size_t steps)
    {
        // Playing puts the page into replay, and pausing keeps the timer from running commands in
        // between those redone here. The steps must not exceed the length of the log.
        command(ActionId::ReplayPlay);
        command(ActionId::ReplayPause);
        for (size_t i = 0; i < steps; ++i)
            page().recorder().commands().at(i)->redo();
    }

    void checkStoppedReplays()
    {
        const QImage before = look();
        const int logSize = int(page().recorder().commands().size());
        // Stops before the first command, somewhere on the way and after the last one. The + 1
        // lets the random stop reach the full length, and keeps below() from dividing by zero when
        // the log is empty.
        for (int steps : {0, below(logSize + 1), logSize}) {
            startReplay(steps);
            command(ActionId::ReplayStop);
            ASSERT_TRUE(imagesMatch(look(), before)) << "stopped after " << steps;
        }
    }

private:
    // The seed is the test's parameter, so a given number draws the same sequence in each run.
    std::mt19937 m_random{unsigned(GetParam())};
};

TEST_P(RandomEditsTest, UndoRedoAndReplayKeepTheirPromises)
{
    struct Edit
    {
        // The picture and the entry count belong together: undoing that many entries must lead
        // back to the picture.
        QImage before;
        int entries;
    };
    std::vector<Edit> done;
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE(step);
        const QImage before = look();
        const int index = page().history().entriesDone();
        edit();
        // One edit may make no entry or several, so the difference is what has to be undone, not a
        // fixed one.
        const int entries = page().history().entriesDone() - index;
        const QImage after = look();
        done.push_back({before, entries});

        repeat(ActionId::Undo, entries);
        ASSERT_TRUE(looksLike(before));
        repeat(ActionId::Redo, entries);
        ASSERT_TRUE(looksLike(after));

        // In one step out of eight, up to three of the latest edits are taken back and dropped
        // from the list. The next edit then starts from an older page, with undone entries still
        // ahead of it in the history.
        for (int back = below(8) ? 0 : below(4); back > 0 && !done.empty();
             --back, done.pop_back()) {
            repeat(ActionId::Undo, done.back().entries);
            ASSERT_TRUE(looksLike(done.back().before));
        }
        // Runs after steps 29, 59, 89 and 119, the last of the 120.
        if (step % 30 == 29)
            checkStoppedReplays();
    }

    // The log itself leads to the page, before anything is restored.
    const QImage finished = look();
    // The comparison comes before the stop, because stopping restores the page and would hide a
    // faulty log.
    startReplay(page().recorder().commands().size());
    EXPECT_TRUE(looksLike(finished));
    command(ActionId::ReplayStop);

    command(ActionId::ShowAll); // a file doesn't keep what is hidden
    const QImage saved = look();
    ASSERT_TRUE(view.document().saveTo(folder.filePath("random.iwb")));
    ASSERT_TRUE(view.document().openPath(folder.filePath("random.iwb")));
    EXPECT_TRUE(looksLike(saved));
    // Reopened, the page has only what the file kept to replay from.
    startReplay(page().recorder().commands().size());
    EXPECT_TRUE(looksLike(saved));
    command(ActionId::ReplayStop);
    checkStoppedReplays();
}

// The end of the range is excluded, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(, RandomEditsTest, testing::Range(1, 13));

} // namespace

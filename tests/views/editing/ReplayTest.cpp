/*
 * Drives a page's recorder through commands and mouse-like strokes, then compares rendered
 * pictures, logged command names and serialised bytes. Several tests build a log by hand with
 * QDataStream, have a separate Recorder read it, and expect the same bytes from its write. Others
 * save the lesson, open it again and apply the logged commands one by one, so that the log has to
 * lead to the stored picture without help from anything else. The animation tests at the end check
 * how playback becomes entries in the log and on the undo stack. Objects and recorders belong to
 * the page in view, so a picture needed later is taken before a lesson is opened.
 */
#include "EditingFixture.h"

#include "elements/shapes/FigureObject.h"
#include "pages/animation/AnimateManager.h"
#include "pages/history/Gesture.h"
#include "views/lesson/LessonDocument.h"

#include <QSignalSpy>

namespace {

class ReplayTest : public EditingFixture
{
protected:
    // Asked of page() at each call and not kept, so that after opening a lesson a test gets the
    // log of the page then in view.
    Recorder& recorder() { return page().recorder(); }
};

TEST_F(ReplayTest, StrokesAreDrawnAgainStepByStep)
{
    const QImage blank = rendered(page());
    QSignalSpy states(&recorder(), &Recorder::playState);
    QSignalSpy progress(&recorder(), &Recorder::playProgress);
    // Nothing has been drawn yet, so play must not even announce a change of state.
    command(ActionId::ReplayPlay);
    EXPECT_THAT(states, IsEmpty());

    draw();
    const QImage drawn = rendered(page());
    const int steps = loggedNames().size();
    QImage atLastStep;
    // The picture is taken while the last step is being reported. Steps count from zero: with 5
    // logged steps it is taken at step 4. If that number never came, atLastStep would stay null
    // and differ from the drawing.
    QObject::connect(&recorder(), &Recorder::playProgress, &view, [&](int step) {
        if (step == steps - 1)
            atLastStep = rendered(page());
    });
    command(ActionId::ReplayPlay);
    // Play clears the page before it returns; the first step comes only later, while waitFor runs.
    EXPECT_EQ(rendered(page()), blank);
    ASSERT_TRUE(waitFor([&] { return recorder().state() == RecorderState::Stopped; }));
    EXPECT_THAT(progress, SizeIs(steps));
    EXPECT_EQ(atLastStep, drawn);
    // A replay applies commands again but must not log them a second time.
    EXPECT_THAT(loggedNames(), SizeIs(steps));
}

TEST_F(ReplayTest, SavingLeavingOrEditingFinishesItFirst)
{
    draw();
    // Kept as a reference because the last interruption adds a page, and the checks must still
    // look at the one that was replayed.
    PageScene& replayed = page();
    const QImage drawn = rendered(replayed);
    // The order matters. The save comes first and writes the file that is opened at the end, and
    // the new page comes last, since play and pause would otherwise go to another page in the
    // rounds after it.
    const std::function<void()> interruptions[] = {
        [&] { view.document().saveTo(folder.filePath("a.iwb")); },
        [&] { command(ActionId::Redo); },
        [&] { command(ActionId::ShowAll); },
        [&] { command(ActionId::NewWhitePage); },
    };
    for (const auto& interrupt : interruptions) {
        command(ActionId::ReplayPlay);
        // Pausing straight after play leaves the page far from its finished look, so the
        // interruption itself has to bring the rest back before it does its own work.
        command(ActionId::ReplayPause);
        interrupt();
        EXPECT_EQ(replayed.recorder().state(), RecorderState::Stopped);
        EXPECT_EQ(rendered(replayed), drawn);
    }
    // The file was written in the middle of a replay, yet it must hold the whole drawing and not
    // the half-replayed page.
    ASSERT_TRUE(view.document().openPath(folder.filePath("a.iwb")));
    EXPECT_EQ(rendered(page()), drawn);
}

TEST_F(ReplayTest, WhatIsNotLoggedSurvivesItAndSoDoesInkAddedDuringAPause)
{
    BaseObject* first = addStroke({100, 100}, {500, 300}, Qt::red);
    command(ActionId::Arrow);
    draw({100, 300}, {500, 100});
    select({first});
    // (300, 200) is the middle of the selected stroke, so this drag moves the stroke by (30, 10)
    // and draws nothing new.
    draw({300, 200}, {330, 210});
    command(ActionId::BringToFront);
    command(ActionId::ZoomOut);
    command(ActionId::Pencil);
    // Taken after the stacking and the zoom were changed, so the last comparison fails if stopping
    // the replay puts either of them back.
    const QImage before = rendered(page());

    command(ActionId::ReplayPlay);
    command(ActionId::ReplayPause);
    // Drawing is allowed while paused and does not end the pause, unlike the commands of the test
    // above. Its stroke must outlive the stop, which gives three objects with the first stroke and
    // the arrow.
    draw({100, 900}, {500, 900});
    EXPECT_EQ(recorder().state(), RecorderState::Paused);
    command(ActionId::ReplayStop);
    EXPECT_THAT(page().objects(), SizeIs(3));
    // One undo takes away just the stroke drawn during the pause, which shows that the replay left
    // no entries of its own above it.
    command(ActionId::Undo);
    EXPECT_EQ(rendered(page()), before);
}

TEST_F(ReplayTest, EveryStoredCommandIsReadAndWrittenFieldByField)
{
    const int stroke = addStroke({100, 100}, {500, 300})->objectId();
    command(ActionId::Triangle);
    draw({600, 100}, {800, 300});
    const int figure = page().objects().last()->objectId();
    const QImage before = rendered(page());

    QByteArray known;
    QDataStream out(&known, QIODevice::WriteOnly);
    // The stream version is fixed because the bytes of types such as QColor and QPointF may depend
    // on it, and the comparison below is byte by byte.
    out.setVersion(QDataStream::Qt_5_3);
    int count = 0;
    // Writes what each entry starts with: name, time, and the name again. The running count serves
    // as the time, so times rise by one, and the stream is returned for the fields that belong to
    // the command.
    const auto entry = [&](const QString& name) -> QDataStream& {
        return out << name << ++count << name;
    };
    const QRectF square(1, 2, 40, 40);
    entry("Command");
    // A list of objects is stored as its length followed by the ids, here 2 and then both ids.
    entry("AddObjectCommand") << 2 << stroke << figure;
    entry("DeleteObjectCommand") << 1 << figure;
    entry("PointEraserCommand") << square << true << 1 << stroke;
    entry("ImageEraserCommand") << square << false << 1 << stroke;
    entry("AddPointCommand") << QPointF(3, 4) << false << stroke;
    entry("SetRectCommand") << square << QRectF(5, 6, 7, 8) << figure;
    entry("MoveCommand") << 1.5 << 2.5 << 1 << stroke;
    // A factor of zero has to come back from the log as it is, like any other number.
    entry("ScaleCommand") << 0.0 << 3.0 << 1 << stroke;
    entry("ScaleAtCommand") << 2.0 << 3.0 << QPointF(4, 5) << 1 << stroke;
    entry("RotateCommand") << 30.0 << 1 << stroke;
    entry("RotateAtCommand") << 30.0 << QPointF(4, 5) << 1 << stroke;
    entry("LockedCommand") << 1 << stroke << true << false;
    entry("VisibleCommand") << 1 << stroke << false << true;
    entry("LinkerCommand") << 1 << stroke << QString("old") << QString("new");
    entry("ColorCommand") << 1 << stroke << QColor(Qt::red) << QColor(Qt::blue);
    entry("FillColorCommand") << 1 << figure << QColor(Qt::red) << QColor(Qt::blue);
    entry("PenWidthCommand") << 1 << stroke << 1.0 << 9.0;
    entry("TransparenceCommand") << 1 << stroke << 0.5 << 0.25;
    entry("LineStyleCommand") << 1 << stroke << 1 << 2;
    entry("MoveAnglePointCommand") << 1 << QPointF(1, 2) << QPointF(3, 4) << figure;
    // What follows cannot be applied: one entry names an id that no object has, the other adds a
    // point to a figure. Both must be read to their end and then dropped, so the bytes expected
    // back stop here.
    const int knownSize = known.size();
    entry("MoveCommand") << 1.5 << 2.5 << 1 << -7; // of an object that has gone
    entry("AddPointCommand") << QPointF(3, 4) << false << figure;

    // A second recorder on the same page, so that the page's own log is not touched.
    Recorder stored(page());
    QByteArray head;
    RecordWriter(&head) << count;
    RecordReader in(head + known);
    stored.read(in);
    // Nothing may remain unread: a dropped entry whose fields were not all consumed would throw
    // off everything after it.
    ASSERT_TRUE(in.ok() && in.remaining() == 0);
    QByteArray written;
    RecordWriter writer(&written);
    stored.write(writer);
    // The first four bytes are the count and are skipped, because the log was given as 23 entries
    // and only 21 of them are to be written back.
    EXPECT_EQ(written.mid(4).toHex(), known.left(knownSize).toHex());

    stored.play();
    ASSERT_TRUE(waitFor([&] { return !stored.isPlaying(); }));
    // The entries delete, scale and recolour without adding up to this page, so an equal picture
    // means that the end of a replay restores the look from before it.
    EXPECT_EQ(rendered(page()), before);
}

TEST_F(ReplayTest, PointsOfAStrokeArePackedAndKeepTheirTimesAsStored)
{
    const int stroke = addStroke({100, 100}, {500, 300})->objectId();
    // Times as a run can count them after its first, one past that, and one that goes back.
    const int times[] = {10, 20, 10 + 65535, 10 + 65535 + 65536, 5};
    QByteArray known;
    QDataStream out(&known, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_3);
    out << int(std::size(times));
    for (int time : times) {
        // 0.1 * time has no exact binary form in most cases, so the byte comparison also shows
        // that coordinates keep their full precision while packed.
        out << QString("AddPointCommand") << time << QString("AddPointCommand")
            << QPointF(time, 0.1 * time) << false << stroke;
    }

    Recorder stored(page());
    RecordReader in(known);
    stored.read(in);
    ASSERT_TRUE(in.ok() && in.remaining() == 0);
    std::vector<int> runs;
    for (const CommandPtr& command : stored.commands())
        runs.push_back(command->stepCount());
    // The first run starts at 10 and takes in 20 and 65545, which is 65535 later. 131081 is too
    // far off and starts a second run, and 5 lies before that one's start and so begins a third.
    EXPECT_EQ(runs, std::vector<int>({3, 1, 1}));
    QByteArray written;
    RecordWriter writer(&written);
    stored.write(writer);
    EXPECT_EQ(written.toHex(), known.toHex());
}

TEST_F(ReplayTest, ARunOfAStrokesOwnPointsKeepsWhatItLoggedAsTheStrokeChanges)
{
    // Serialises a whole log, so that its content at different moments can be compared as bytes.
    const auto written = [](const Recorder& log) {
        QByteArray bytes;
        RecordWriter writer(&bytes);
        log.write(writer);
        return bytes;
    };
    draw({100, 100}, {500, 300});
    const auto* stroke = dynamic_cast<const CurveObject*>(page().objects().value(0));
    // value(0) gives null on an empty page, and the cast gives null for anything but a curve; both
    // end the test here and not in a crash.
    ASSERT_TRUE(stroke);
    const int points = stroke->points().size();
    const QByteArray logged = written(recorder());

    // A replay empties the stroke and adds its points again one by one.
    int pointsHalfWay = -1;
    QByteArray halfWay;
    // Runs inside the replay, when the stroke holds only part of its points. A run that relied on
    // the stroke's present points would write a shorter or different log at this moment.
    QObject::connect(&recorder(), &Recorder::playProgress, &view, [&](int step, int count) {
        if (step == count / 2) {
            pointsHalfWay = stroke->points().size();
            halfWay = written(recorder());
        }
    });
    command(ActionId::ReplayPlay);
    ASSERT_TRUE(waitFor([&] { return recorder().state() == RecorderState::Stopped; }));
    // More than one point has to be missing, or the half-way log would prove little. Should the
    // half-way step never come, halfWay stays empty and the next check fails.
    EXPECT_GT(points - pointsHalfWay, 1);
    EXPECT_EQ(halfWay.toHex(), logged.toHex());
    EXPECT_EQ(written(recorder()).toHex(), logged.toHex());

    // Read back, the run takes the stroke's points in, and gives them up for one more.
    const CommandPtr run = recorder().commands().back();
    ASSERT_EQ(run->stepCount(), points);
    QByteArray known;
    QDataStream out(&known, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_3);
    // Builds the same log with one more entry: the leading count is raised by one, and the rest is
    // copied raw, since streaming a QByteArray would put its length in front.
    out << RecordReader(logged).read<int>() + 1;
    out.writeRawData(logged.constData() + sizeof(int), int(logged.size() - sizeof(int)));
    // The time equals that of the last point, so the entry does not go back in time and can join
    // the run, although (1, 2) is a point the stroke does not have.
    out << QString("AddPointCommand") << run->stepTime(points - 1) << QString("AddPointCommand")
        << QPointF(1, 2) << false << stroke->objectId();
    Recorder stored(page());
    RecordReader in(known);
    stored.read(in);
    ASSERT_TRUE(in.ok() && in.remaining() == 0);
    // One command with one step more: the added point has extended the run and not started
    // another.
    EXPECT_EQ(stored.commands().back()->stepCount(), points + 1);
    EXPECT_EQ(written(stored).toHex(), known.toHex());
}

TEST_F(ReplayTest, UndoneAndRedoneGesturesAreLoggedSoThatTheLogLeadsToThePage)
{
    command(ActionId::Triangle);
    draw({600, 100}, {800, 300});
    // The cast is to a reference, so an object of another type throws instead of giving null.
    auto& figure = dynamic_cast<FigureObject&>(*page().objects().first());
    const QPointF start = figure.point(0);
    page().gesture().moveFigurePoint(&figure, 0, {10, 10}, false);
    // The last argument closes the gesture. Both moves then form one undo entry, and a single undo
    // leads back to start and not to the point after the first move.
    page().gesture().moveFigurePoint(&figure, 0, {20, 20}, true);
    command(ActionId::Undo);
    EXPECT_EQ(figure.point(0), start);
    command(ActionId::Redo);
    // Two moves in the gesture, two logged by its undo and two by its redo. The log only grows;
    // undoing does not take entries out of it.
    EXPECT_EQ(loggedNames().count("MoveAnglePointCommand"), 6);
}

/// Strokes erased as a group, and what became of the group before the lesson was saved.
class ErasedGroupTest : public ReplayTest, public testing::WithParamInterface<int>
{
public:
    // A plain enum, so that its values convert to the int parameter. The derived fixture has an
    // enum of its own that also counts from zero, so a value means something only within its own
    // suite.
    enum Ending { BrokenApart, MovedAndBrokenApart, GroupedAnew, InnerGroupBrokenApartToo };

protected:
    // Clears the selection to keep it out of the picture. Callers lose it and have to select again
    // before a command that needs one.
    QImage look()
    {
        page().clearSelection();
        return rendered(page());
    }

    /// Saves, reopens and replays the whole log with the snapshots off; the page looks as it did
    /// then, and once more when the replay stops.
    void expectTheReopenedLogAloneToShowIt()
    {
        const QImage stored = look();
        ASSERT_TRUE(view.document().saveTo(folder.filePath("group.iwb")));
        ASSERT_TRUE(view.document().openPath(folder.filePath("group.iwb")));
        command(ActionId::ReplayPlay);
        // The pause comes before a step has been played, so the page is still cleared and the loop
        // below applies the log from its very first command.
        command(ActionId::ReplayPause);
        for (const CommandPtr& command : recorder().commands())
            command->redo();
        EXPECT_TRUE(imagesMatch(look(), stored, 24, 40));
        command(ActionId::ReplayStop);
        EXPECT_TRUE(imagesMatch(look(), stored));
    }
};

TEST_P(ErasedGroupTest, AfterReopeningTheLogAloneErasesItsParts)
{
    command(ActionId::Pencil);
    draw({100, 100}, {500, 120});
    draw({100, 200}, {500, 220});
    // A copy of the list, because combining takes the strokes off the page's own list and the
    // regrouping further down needs them again.
    const ObjectList strokes = page().objects();
    select(strokes);
    command(ActionId::Combine);
    BaseObject* group = page().objects().first();
    BaseObject* inner = nullptr;
    // The picture covers x from 260 to 350 and y from 130 to 200, so the eraser, going down at x =
    // 300, cuts it as well as both strokes.
    if (GetParam() == InnerGroupBrokenApartToo) {
        // The eraser passes the square on through the inner group, and to a picture as well.
        page().editor().addImage(QPixmap(":/UI/Icon/appIcon.png"), {{260, 130}, QSizeF(90, 70)});
        select(page().objects());
        command(ActionId::Combine);
        // Moves the names one level out: the former group becomes inner, and group is now the new
        // one around it and the picture.
        inner = std::exchange(group, page().objects().first());
    }
    command(ActionId::PointEraser);
    draw({300, 60}, {300, 260});
    if (GetParam() == MovedAndBrokenApart || GetParam() == InnerGroupBrokenApartToo) {
        // Each gesture is made of two steps, the second of which closes it.
        for (bool last : {false, true})
            page().gesture().moveObjects({group}, 40, 70, last);
    }
    select({group});
    command(ActionId::BreakCombine);
    // Breaking the outer group has put the inner one back on the page, where it can be moved and
    // broken in its turn.
    if (inner) {
        for (bool last : {false, true})
            page().gesture().moveObjects({inner}, -30, 20, last);
        select({inner});
        command(ActionId::BreakCombine);
    }
    if (GetParam() == GroupedAnew) {
        select(strokes);
        command(ActionId::Combine);
    }

    expectTheReopenedLogAloneToShowIt();
}

INSTANTIATE_TEST_SUITE_P(, ErasedGroupTest,
                         testing::Values(ErasedGroupTest::BrokenApart,
                                         ErasedGroupTest::MovedAndBrokenApart,
                                         ErasedGroupTest::GroupedAnew,
                                         ErasedGroupTest::InnerGroupBrokenApartToo));

/// Strokes erased before they are grouped, and what is done to the group before it is broken.
class LostGroupTest : public ErasedGroupTest
{
public:
    // Shares the saving and replaying of the base fixture but is run with its own values; the
    // base's tests are not repeated for it.
    enum Change { Moved, Turned, ScaledUnevenly, TurnedPartScaledUnevenly, InnerGroupTurned };
};

TEST_P(LostGroupTest, AfterReopeningThePartsAreErasedWhereTheyWereBeforeTheGroup)
{
    command(ActionId::Pencil);
    draw({100, 100}, {500, 120});
    draw({100, 200}, {500, 220});
    draw({150, 300}, {450, 330});
    const ObjectList strokes = page().objects();
    command(ActionId::PointEraser);
    // Crosses all three strokes while they are still on their own. The log therefore holds an
    // erasing in page coordinates, made before the group's change moved the strokes elsewhere.
    draw({300, 60}, {320, 360});
    Gesture& gesture = page().gesture();
    if (GetParam() == TurnedPartScaledUnevenly) {
        // A part turned in its group: the group's uneven scale is no turn or scale of its own.
        for (bool last : {false, true})
            gesture.rotateObjects({strokes.first()}, 20, last);
    }
    BaseObject* inner = nullptr;
    if (GetParam() == InnerGroupTurned) {
        select({strokes.at(0), strokes.at(1)});
        command(ActionId::Combine);
        // A new group is put last in the page's list, on top of what was there.
        inner = page().objects().last();
        for (bool last : {false, true})
            gesture.rotateObjects({inner}, -25, last);
        // The outer group now holds a group and a stroke, so the first two strokes undergo two
        // turns and the third only one.
        select({inner, strokes.at(2)});
    } else {
        select(strokes);
    }
    command(ActionId::Combine);
    BaseObject* group = page().objects().last();
    for (bool last : {false, true}) {
        switch (GetParam()) {
        case Moved:
            gesture.moveObjects({group}, 40, 70, last);
            break;
        case Turned:
        case InnerGroupTurned:
            gesture.rotateObjects({group}, 15, last);
            break;
        case ScaledUnevenly:
        case TurnedPartScaledUnevenly:
            gesture.scaleObjectAt(group, {200, 150}, 1.3, 0.8, last);
            break;
        }
    }
    select({group});
    command(ActionId::BreakCombine);
    if (inner) {
        select({inner});
        command(ActionId::BreakCombine);
    }

    expectTheReopenedLogAloneToShowIt();
}

INSTANTIATE_TEST_SUITE_P(, LostGroupTest,
                         testing::Values(LostGroupTest::Moved, LostGroupTest::Turned,
                                         LostGroupTest::ScaledUnevenly,
                                         LostGroupTest::TurnedPartScaledUnevenly,
                                         LostGroupTest::InnerGroupTurned));

TEST_F(ReplayTest, AfterReopeningTheHistoryOfAGroupsPartsIsReplayedToo)
{
    const auto look = [this] {
        page().clearSelection();
        return rendered(page());
    };
    command(ActionId::Pencil);
    draw({100, 100}, {500, 120});
    draw({100, 200}, {500, 220});
    command(ActionId::PointEraser);
    draw({300, 60}, {320, 260});
    const QImage erased = look();
    // The index of the first command after the erasing, used below to stop the replay at that
    // point.
    const size_t erasedSteps = recorder().commands().size();
    select(page().objects());
    command(ActionId::Combine);
    for (bool last : {false, true})
        page().gesture().moveObjects(page().objects(), 30, 80, last);

    const QImage stored = look();
    const size_t steps = recorder().commands().size();
    ASSERT_TRUE(view.document().saveTo(folder.filePath("group.iwb")));
    ASSERT_TRUE(view.document().openPath(folder.filePath("group.iwb")));
    // The index taken before saving is valid only if the reopened log has the same commands, so a
    // difference ends the test here.
    ASSERT_EQ(recorder().commands().size(), steps);
    command(ActionId::ReplayPlay);
    command(ActionId::ReplayPause);
    for (size_t step = 0; step < steps; ++step) {
        // Compared before the command of this index is applied: if 6 commands had been logged by
        // the end of the erasing, the page is checked after commands 0 to 5, with the strokes not
        // yet grouped.
        if (step == erasedSteps) {
            EXPECT_TRUE(imagesMatch(look(), erased));
        }
        recorder().commands().at(step)->redo();
    }
    EXPECT_TRUE(imagesMatch(look(), stored));
    command(ActionId::ReplayStop);
    EXPECT_TRUE(imagesMatch(look(), stored));
}

TEST_F(ReplayTest, AfterReopeningATurnedPictureIsErasedAgainWhereItWasErased)
{
    page().editor().addImage(QPixmap(":/UI/Icon/appIcon.png"), {{200, 200}, QSizeF(90, 70)});
    BaseObject* image = page().objects().last();
    select({image});
    // The handle is given in the picture's own coordinates and the drag takes place on the page,
    // hence the mapping. The scale grip is worked out only after the turn, because it turns with
    // the picture.
    const QPointF turn = image->mapToScene(image->rotateHandleRect(20).center());
    draw(turn, turn + QPointF(25, 8));
    command(ActionId::PictureEraser);
    // Passes down through the picture, whose unturned width runs from x = 200 to 290.
    draw({230, 150}, {230, 320});
    // Undoing the scale leaves the picture a hair beside where the eraser cut it.
    select({image});
    const QPointF grip = image->mapToScene(image->scaleHandleRect(20).center());
    draw(grip, grip + QPointF(30, 20));
    page().clearSelection();
    const QImage stored = rendered(page());

    ASSERT_TRUE(view.document().saveTo(folder.filePath("picture.iwb")));
    ASSERT_TRUE(view.document().openPath(folder.filePath("picture.iwb")));
    command(ActionId::ReplayPlay);
    command(ActionId::ReplayPause);
    for (const CommandPtr& command : recorder().commands())
        command->redo();
    page().clearSelection();
    EXPECT_TRUE(imagesMatch(rendered(page()), stored, 24, 40));
}

class AnimationTest : public EditingFixture
{
protected:
    // Selects the stroke first, as addAnimate is told only a name and a type and no object.
    void prepare(AnimateType type)
    {
        select({stroke});
        page().animateManager().addAnimate({"test", type});
    }

    // Initialised after the base fixture has been constructed, which addStroke relies on.
    BaseObject* stroke = addStroke({100, 100}, {500, 300});
};

TEST_F(AnimationTest, EachIsOneWholeUndoEntry)
{
    const QRect place = stroke->sceneRect().toRect();
    for (AnimateType type : {AnimateType::Enter, AnimateType::ZoomIn, AnimateType::Rotate}) {
        const int entries = page().recorder().commands().size();
        prepare(type);
        // Preparing an entrance hides the stroke at once, before anything is played.
        EXPECT_EQ(stroke->isVisible(), type != AnimateType::Enter);
        command(ActionId::PlayAnimation);
        // Finished means that no animation is left to start; the one just started still runs, so
        // its undo entry has to be waited for.
        EXPECT_TRUE(page().animateManager().isFinished());
        ASSERT_TRUE(waitFor([&] { return undoEntries() == 2; }));
        EXPECT_EQ(loggedNames().size() - entries, type == AnimateType::Enter    ? 31
                                                  : type == AnimateType::ZoomIn ? 33
                                                                                : 36);
        // Only the zoom leaves other bounds behind; after a rotation they are the same again once
        // rounded to whole pixels.
        EXPECT_EQ(stroke->sceneRect().toRect() == place, type != AnimateType::ZoomIn);
        // One undo reverts all of the steps counted above, and for an entrance also the hiding
        // done while it was prepared.
        command(ActionId::Undo);
        EXPECT_EQ(stroke->sceneRect().toRect(), place);
        EXPECT_TRUE(stroke->isVisible());
    }
}

TEST_F(AnimationTest, NextOneOnTheSameObjectEndsTheFormerAndAnUnknownOneDoesNothing)
{
    for (AnimateType type :
         {AnimateType::Hide, AnimateType::None, AnimateType::ZoomIn, AnimateType::Show})
        prepare(type);
    // Each play starts the next in the list: Hide, then the unknown one, then ZoomIn. Nothing
    // waits in between, so alpha is 0 because ZoomIn brought Hide to its end first.
    command(ActionId::PlayAnimation);
    command(ActionId::PlayAnimation);
    command(ActionId::PlayAnimation);
    EXPECT_EQ(stroke->color().alpha(), 0);
    command(ActionId::PlayAnimation);
    EXPECT_EQ(undoEntries(), 2);
    // Ends the running Show at once, which takes alpha from 0 to 255 without waiting.
    page().finishPlayback();
    EXPECT_TRUE(stroke->isVisible());
    EXPECT_EQ(stroke->color().alpha(), 255);
}

} // namespace

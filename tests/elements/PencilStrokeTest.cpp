/*
 * Checks a pen stroke's bounds, ink, erasing, handles and records. Ink is read from pixels of the
 * rendered scene, and sameness is mostly judged by comparing records byte for byte. Several tests
 * put strokes out of sight with releaseDecoded(), after which a stroke must still be hit, edited
 * and saved as if it had stayed in sight. The fixture supplies a scene with one straight black
 * stroke, 6 wide, from (100, 100) to (300, 100).
 */
#include "foundation/records/StoredPath.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "support/Printers.h"
#include "support/Strokes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace {

class PencilStrokeTest : public testing::Test
{
protected:
    PencilStrokeTest() { scene.addItem(stroke); }

    // Asks for pure black, so a half-covered pixel at the edge of a stroke counts as no ink. Probe
    // the middle of a line.
    bool hasInkAt(int x, int y) { return rendered(scene).pixelColor(x, y) == Qt::black; }

    QGraphicsScene scene{0, 0, 400, 300};
    // Released from its unique_ptr because the scene takes it over in the constructor and deletes
    // it.
    CurveObject* stroke = strokeThrough({{100, 100}, {300, 100}}, Qt::black, 6).release();
};

TEST_F(PencilStrokeTest, BoundsAreTightAndTrueFarFromThePage)
{
    // The points span 100 by 50 and the rectangle adds 8 on all four sides: 100 - 8 = 92, 100 + 16
    // = 116, 50 + 16 = 66.
    EXPECT_EQ(strokeThrough({{100, 100}, {200, 150}})->rect(), QRectF(92, 92, 116, 66));
    // The same stroke shifted by (30000, -30200) must get the same size, with no precision lost.
    EXPECT_EQ(strokeThrough({{30100, -30100}, {30200, -30050}})->rect(),
              QRectF(30092, -30108, 116, 66));
    EXPECT_TRUE(QRectF(70, 70, 260, 60).contains(stroke->boundingRect()));
}

TEST_F(PencilStrokeTest, TapLeavesADot)
{
    // Two equal points make a line of no length, which must still leave ink.
    scene.addItem(strokeThrough({{50, 50}, {50, 50}}, Qt::black, 6).release());
    EXPECT_TRUE(hasInkAt(50, 50));
}

TEST_F(PencilStrokeTest, HandlesSitAroundTheRectangleAndKeepTheirSizeOnScreen)
{
    stroke->setRect({100, 100, 200, 100});
    // The turning knob ends 5 above the top edge. The next two handles are centred on the
    // right-hand corners, for instance (290, 190) + 10 = (300, 200), and the two icons sit 5
    // inside the rectangle.
    EXPECT_EQ(stroke->rotateHandleRect(20), QRectF(190, 75, 20, 20));
    EXPECT_EQ(stroke->scaleHandleRect(20), QRectF(290, 190, 20, 20));
    EXPECT_EQ(stroke->menuHandleRect(20), QRectF(290, 90, 20, 20));
    EXPECT_EQ(stroke->linkerIconRect(20), QRectF(105, 175, 20, 20));
    EXPECT_EQ(stroke->lockIconRect(20), QRectF(275, 105, 20, 20));
    stroke->scaleBy(2, 3);
    // Sizes are in the stroke's own coordinates: at a horizontal scale of 2, a width of 12 appears
    // as 24.
    EXPECT_EQ(stroke->menuHandleRect(24).width(), 12);
    EXPECT_EQ(stroke->sceneRect(), QRectF(100, 100, 400, 300));
}

TEST_F(PencilStrokeTest, NoEditMakesAStrokeThatCannotBeOpenedAgain)
{
    stroke->moveBy(NAN, 0);
    stroke->moveBy(1e300, 0);
    stroke->rotateBy(INFINITY);
    stroke->scaleBy(0, 0);
    // None of the four edits above may have had an effect.
    EXPECT_EQ(stroke->sceneRect(), stroke->rect());
    // Unchecked, the scale would reach 1.25 to the power of 500, about 3e48. It has to stay within
    // what a record can be read back with.
    for (int i = 0; i < 500; ++i)
        stroke->scaleAtPoint({960, 540}, 1.25, 1.25);
    EXPECT_TRUE(objectFrom(recordOf(*stroke)));
}

TEST_F(PencilStrokeTest, RestoringAnErasureLeavesAnEarlierOneErased)
{
    stroke->eraseAt({150, 80, 40, 40});
    stroke->eraseAt({170, 80, 40, 40});
    // The erasures span x 150 to 190 and 170 to 210. Restoring the second brings back x 200 but
    // not x 180, which the first one covers as well.
    stroke->restoreAt({170, 80, 40, 40});
    EXPECT_FALSE(hasInkAt(180, 100));
    EXPECT_TRUE(hasInkAt(200, 100));
}

TEST_F(PencilStrokeTest, StrokeDrawnAgainPointByPointIsTheSameAndCanVanishWhole)
{
    const QImage before = rendered(scene);
    // Taken before rebuild(), which empties the stroke.
    const QVector<QPointF> points = stroke->points();
    stroke->rebuild();
    EXPECT_FALSE(hasInkAt(200, 100));
    for (const QPointF& point : points)
        stroke->addPoint(point);
    EXPECT_EQ(rendered(scene), before);
    stroke->eraseAt({0, -100, 400, 400});
    EXPECT_FALSE(hasInkAt(200, 100));
}

TEST_F(PencilStrokeTest, PictureFileShowsWhatIsVisibleWhereItIsShown)
{
    stroke->eraseAt({180, 80, 40, 40});
    stroke->moveBy(-100, 10);
    const QTemporaryDir folder;
    ASSERT_TRUE(stroke->saveRaster(folder.path()));

    // The name holds the id and then, each after a dash, the left, top, width and height as shown:
    // -11, 99, 222, 22. That is the moved line from (0, 110) to (200, 110) with 11 added around
    // it.
    const QImage picture(folder.filePath(QString("%1--11-99-222-22.png").arg(stroke->objectId())));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(50, 11), Qt::black);
    // Picture point (111, 11) lies at (100, 110) in the scene, which was (200, 100) before the
    // move and so in the middle of the erased part.
    EXPECT_EQ(picture.pixelColor(111, 11).alpha(), 0);
}

TEST_F(PencilStrokeTest, LooksTheSameWhereverItLands)
{
    // A pen's points are seldom whole numbers. Shifted by 0.6, this stroke's rectangle rounds to a
    // pixel narrower and lower than its picture.
    const auto look = [](const QPointF& shift) {
        QGraphicsScene scene(0, 0, 400, 300);
        scene.addItem(
            strokeThrough({QPointF(100, 100) + shift, QPointF(300.5, 140.5) + shift}).release());
        // The cut follows the shift, which rounds from 0.6 to 1, so that both images frame the
        // stroke alike.
        return rendered(scene).copy(QRect(QPoint(90, 90) + shift.toPoint(), QSize(222, 62)));
    };
    EXPECT_TRUE(imagesMatch(look({0.6, 0.6}), look({0, 0})));
}

TEST_F(PencilStrokeTest, StrokesPutOutOfSightOrSavedTogetherKeepWhatEachAloneWould)
{
    // Every other one got a point after it was finished: its hit path no longer follows from its
    // points, and must be kept.
    std::vector<std::unique_ptr<CurveObject>> strokes;
    std::vector<QByteArray> records;
    for (int i = 0; i < 40; ++i) {
        // No two strokes lie in the same place, so a hit path handed to the wrong stroke would
        // show in its record.
        strokes.push_back(strokeThrough({{100, 100.0 + i}, {300, 140.0 + i}}));
        if (i % 2 != 0)
            strokes.back()->addPoint({320, 60});
        records.push_back(recordOf(*strokes.back()));
    }
    std::vector<const CurveObject*> all(strokes.size());
    std::transform(strokes.begin(), strokes.end(), all.begin(),
                   [](const auto& stroke) { return stroke.get(); });
    CurveObject::releaseDecoded(all, CurveObject::weighHitPaths(all));
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recordOf(*strokes[i]), records[i]);
    }
    // So do they when a save has them make their hit paths together, and after.
    CurveObject::prepareToSave(all);
    // Saved twice, so that a record does not depend on being the first one made after
    // prepareToSave().
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(recordOf(*strokes[i]), records[i]) << round;
        }
    }
}

TEST_F(PencilStrokeTest, StrokeOutOfSightIsHitAndSavedAsOneAlwaysInSight)
{
    // An opened copy, out of sight before and after each edit, against the stroke itself.
    const std::unique_ptr<BaseObject> opened = objectFrom(recordOf(*stroke));
    auto& copy = static_cast<CurveObject&>(*opened);
    const auto expectAlike = [&] {
        // Released first, so that the record, shape and bounds must all come from what a stroke
        // out of sight still has.
        copy.releaseDecoded();
        EXPECT_EQ(recordOf(copy), recordOf(*stroke));
        EXPECT_EQ(copy.shape(), stroke->shape());
        EXPECT_EQ(copy.boundingRect(), stroke->boundingRect());
    };
    const auto drawAgain = [](CurveObject& s) {
        s.rebuild();
        for (const QPointF& point : {QPointF(120, 100), {200, 180}, {260, 120}})
            s.addPoint(point);
    };
    // Applied in turn to the same two strokes, so later edits start from what earlier ones left.
    const std::pair<const char*, std::function<void(CurveObject&)>> edits[] = {
        {"point added to the finished stroke",
         [](CurveObject& s) {
             s.addPoint({350, 140});
         }},
        {"wider", [](CurveObject& s) { s.setPenWidth(14); }},
        {"drawn again", drawAgain},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        copy.releaseDecoded();
        edit(copy);
        edit(*stroke);
        expectAlike();
    }

    copy.releaseDecoded();
    // The snapshot is taken while the copy is released, and restored after an edit has changed it.
    const BaseObject::Restorer restoreCopy = copy.snapshot();
    const BaseObject::Restorer restoreStroke = stroke->snapshot();
    copy.addPoint({300, 200});
    stroke->addPoint({300, 200});
    restoreCopy();
    restoreStroke();
    expectAlike();
}

TEST_F(PencilStrokeTest, StoredPathsThatItWouldNotMakeItselfAreKeptAsTheyCame)
{
    // A stroke makes its outline and handles again when asked for; a record from elsewhere may
    // hold others, which it keeps, and shows when selected.
    const auto bytesOf = [](const QPainterPath& path) {
        QByteArray bytes;
        RecordWriter(&bytes) << path;
        return bytes;
    };
    stroke->setFlag(QGraphicsItem::ItemIsSelectable);
    // While selected, shape() gives the handles, which are needed below for finding their bytes in
    // the record.
    stroke->setSelected(true);
    QPainterPath outline(stroke->points().first());
    outline.lineTo(stroke->points().last());
    const QByteArray ownOutline = bytesOf(outline);
    const QByteArray ownHandles = bytesOf(stroke->shape());
    QPainterPath foreign;
    foreign.addRect(90, 90, 220, 20);
    const QByteArray record = recordOf(*stroke);
    // Exactly one match, or the replacement below would miss the path or change more than the one
    // intended.
    ASSERT_EQ(record.count(ownOutline), 1);
    ASSERT_EQ(record.count(ownHandles), 1);

    for (const QByteArray& own : {ownOutline, ownHandles}) {
        SCOPED_TRACE(own == ownOutline ? "outline" : "handles");
        QByteArray changed = record;
        changed.replace(own, bytesOf(foreign));
        const std::unique_ptr<BaseObject> opened = objectFrom(changed);
        ASSERT_TRUE(opened);
        // The foreign path must outlast the release and not be replaced by one the stroke makes
        // itself.
        opened->releaseDecoded();
        EXPECT_EQ(recordOf(*opened), changed);
        scene.addItem(opened.get());
        opened->setFlag(QGraphicsItem::ItemIsSelectable);
        opened->setSelected(true);
        // Foreign handles show in the shape; a foreign outline leaves the handles as they were.
        EXPECT_EQ(opened->shape(), own == ownHandles ? foreign : stroke->shape());
        // `opened` still owns the object, so the scene has to give it up.
        scene.removeItem(opened.get());
    }
}

TEST_F(PencilStrokeTest, HandlesAreStoredAsTheQuickWriterOfBuiltPathsWritesThem)
{
    // A stroke read back compares its stored handles with the frame's, written the quick way; were
    // they written otherwise, every stroke would keep its handles as it came.
    stroke->setFlag(QGraphicsItem::ItemIsSelectable);
    stroke->setSelected(true);
    // The second placement turns the stroke and scales it unevenly, so its handles no longer lie
    // along the axes.
    const BaseObject::Placement placements[] = {
        {{}, {}, 1},
        {{40, 10}, QTransform().rotate(30).scale(1.5, 0.5), 2.5},
    };
    for (const BaseObject::Placement& placement : placements) {
        stroke->setPlacement(placement);
        const QPainterPath handles = stroke->shape();
        EXPECT_EQ(StoredPath::ofBuiltPath(handles).bytes(), StoredPath(handles).bytes());
    }
}

TEST_F(PencilStrokeTest, FinerScreenShowsInkAsSharpWhereItIsAndErasedWhereItWas)
{
    stroke->setPenWidth(3);
    stroke->eraseAt({180, 80, 40, 40});
    const QByteArray record = recordOf(*stroke);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        const QSize size = (scene.sceneRect().size() * ratio).toSize();
        QImage screen(size, QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scene.render(&painter, scene.sceneRect());
        painter.end();
        // The ink from y 98.5 to 101.5 crosses the column at x 150.
        const int x = int(150 * ratio);
        const int top = int(95 * ratio), bottom = int(105 * ratio);
        // At ratio 1.5 the ink runs from 147.75 to 152.25, cutting one pixel at either edge. More
        // blended pixels would mean a smaller picture had been enlarged.
        EXPECT_LE(blendedPixels(screen, x, top, bottom, Qt::black, Qt::white), 2) << ratio;
        EXPECT_EQ(screen.pixelColor(x, int(100 * ratio)), Qt::black) << ratio;
        EXPECT_EQ(screen.pixelColor(x, int(97 * ratio)), Qt::white) << ratio;
        // x 200 is in the middle of the erased span from 180 to 220, and x 178 below is just
        // outside it.
        EXPECT_EQ(screen.pixelColor(int(200 * ratio), int(100 * ratio)), Qt::white) << ratio;
        EXPECT_EQ(screen.pixelColor(int(178 * ratio), int(100 * ratio)), Qt::black) << ratio;
    }
    // What is shown leaves the record alone.
    EXPECT_EQ(recordOf(*stroke), record);
}

TEST_F(PencilStrokeTest, RecordCutAnywhereIsRefused)
{
    const QByteArray record = recordOf(*stroke);
    EXPECT_EQ(recordOf(*objectFrom(record)), record);
    // Starts with an empty record and ends one byte short of the whole.
    for (int length = 0; length < record.size(); ++length)
        ASSERT_FALSE(objectFrom(record.left(length))) << length;
}

} // namespace

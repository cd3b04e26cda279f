/*
 * Pins down rules of single pens: how a brush packs its width into a point, how stamps are spaced,
 * when a figure is asked for, and how erased ink behaves when the pen is widened. Strokes are fed
 * point by point and finished where the rule needs it, then judged by their points, rectangle,
 * signals or pixels.
 */
#include "Samples.h"
#include "elements/strokes/IntelligenceCurve.h"
#include "elements/strokes/MaobiCurve.h"
#include "elements/strokes/ObjectCurve.h"

namespace {

TEST(StrokeStylesTest, BrushPointsUnpackWhereTheyWereOrAtThePagesEdge)
{
    EXPECT_EQ(packPoint({12.5, 30}, 6), QPointF(600012.5, 600030));
    // Each coordinate carries the width times 100000. Unclamped, -3 would pack as 599997 and 1e6
    // as 1600000, spilling into the width of 6.
    EXPECT_EQ(unpackPoint(packPoint({-3, 30}, 6)), QPointF(0, 30));
    EXPECT_EQ(packedWidthX(packPoint({-3, 1e6}, 6)), 6);
    EXPECT_EQ(packedWidthY(packPoint({-3, 1e6}, 6)), 6);
}

TEST(StrokeStylesTest, BrushOfAStoredLogIsNoWiderThanTheWidestBrush)
{
    constexpr int kWidest = 1000;
    const auto rectThrough = [](const QList<QPointF>& points) {
        MaobiCurve stroke;
        for (const QPointF& point : points)
            stroke.addPoint(point);
        stroke.finish();
        return stroke.rect();
    };
    const QRectF widest = rectThrough({packPoint({16, 16}, kWidest), packPoint({32, 16}, kWidest)});
    // Width 5000 is packed in, which no brush makes but a record can hold.
    const QRectF stored = rectThrough({{5000e5 + 16, 1000e5 + 16}, {5000e5 + 32, 1000e5 + 16}});
    EXPECT_EQ(stored.size(), widest.size());
}

TEST(StrokeStylesTest, StampsKeepTheirPitchAndAFarPointAsksForNoMillions)
{
    ObjectCurve stroke;
    stroke.setPixmap(samplePicture());
    for (const double x : {0, 100, 98})
        stroke.addPoint({x, 5});
    // Stamps sit 34 apart: the next after 68 would be at 102, past 100, and 98 is just 30 away.
    EXPECT_EQ(stroke.points(), QVector<QPointF>({{0, 5}, {34, 5}, {68, 5}}));
    stroke.addPoint({1e9, 5});
    // At that pitch, reaching 1e9 would take about 29 million stamps.
    EXPECT_LE(stroke.points().size(), 10000);
}

TEST(StrokeStylesTest, IntelligentPenAsksOnceAndNotForAScribble)
{
    for (const int points : {6, 7}) {
        IntelligenceCurve stroke;
        int asked = 0;
        QObject::connect(&stroke, &IntelligenceCurve::figureRecognize, [&] { ++asked; });
        for (const QPointF& point : pointsAlong({0, 0}, {90, 0}, points - 1))
            stroke.addPoint(point);
        stroke.finish();
        stroke.finish();
        // Six points give 0 and seven give 1, even though finish is called twice.
        EXPECT_EQ(asked, points - 6);
    }
}

TEST(StrokeStylesTest, WidenedStrokeIsNotCutOffAndStaysErased)
{
    const auto stroke = strokeThrough({{100, 100}, {300, 100}});
    stroke->eraseAt({180, 80, 40, 40});
    stroke->setPenWidth(40);
    const QImage look = lookOf({stroke.get()});
    // A pen 40 wide on y = 100 covers y 80 to 120, so 117 is near its edge; x = 200 lies in the
    // erased stretch.
    EXPECT_EQ(look.pixelColor(120, 117), Qt::black);
    EXPECT_EQ(look.pixelColor(200, 100), Qt::white);
}

} // namespace

/*
 * Checks the geometry behind shape recognition, triangle circles and interior angles with figures
 * whose results can be worked out by hand. Strokes for the recognizer come from wobbly(), which
 * turns a few corners into a dense, trembling line. The tremble is computed and not random, so a
 * failure can be repeated.
 */
#include "elements/geometry/PlaneGeometry.h"
#include "elements/geometry/ShapeRecognizer.h"
#include "elements/shapes/FigureOutline.h"
#include "support/Pointing.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A hand's way through the corners: it trembles, differently for each `hand`.
QList<QPointF> wobbly(const QList<QPointF>& corners, int hand)
{
    QList<QPointF> points;
    for (int i = 1; i < corners.size(); ++i) {
        // About 6 pixels between points: a side of 400 gives 66 + 1 = 67 steps. The 1 keeps a very
        // short side from having none.
        const int steps = int(lineLength(corners[i - 1], corners[i]) / 6) + 1;
        // Legs after the first drop their first point, which is the corner that ended the leg
        // before.
        points += pointsAlong(corners[i - 1], corners[i], steps).mid(i > 1);
    }
    for (int i = 0; i < points.size(); ++i)
        points[i] += 2.5 * QPointF(std::sin(i * 0.31 + hand), std::cos(i * 0.23 + 2 * hand));
    return points;
}

TEST(GeometryTest, WobblyStrokesAreRecognised)
{
    QList<QPointF> oval;
    for (int i = 0; i < 60; ++i)
        oval << QPointF(200 * std::cos(i * M_PI / 30), 120 * std::sin(i * M_PI / 30));
    // The closed shapes stop short of their start, as a hand would: the triangle begins at (0,
    // 300) and ends at (8, 300).
    const std::pair<ShapeName, QList<QPointF>> cases[] = {
        {ShapeName::Beeline, {{0, 0}, {400, 90}}},
        {ShapeName::Beeline, {{0, 0}, {0, 300}}},
        {ShapeName::LineArrow, {{0, 0}, {400, 0}, {360, -30}}},
        {ShapeName::Angle, {{300, 0}, {0, 200}, {320, 220}}},
        {ShapeName::Polyline, {{0, 0}, {100, 200}, {200, 0}, {300, 200}, {450, 0}}},
        {ShapeName::Triangle, {{0, 300}, {180, 0}, {400, 300}, {8, 300}}},
        {ShapeName::Rectangle, {{0, 0}, {400, 0}, {400, 250}, {0, 250}, {0, 8}}},
        {ShapeName::Polygon, {{200, 0}, {400, 150}, {200, 300}, {0, 150}, {194, 4}}},
        {ShapeName::Ellipse, oval},
    };
    for (const auto& [name, corners] : cases) {
        for (int hand = 0; hand < 10; ++hand) {
            const auto shape = recognizeShape(wobbly(corners, hand));
            EXPECT_TRUE(shape && shape->name == name) << int(name) << " by hand " << hand;
        }
    }
    EXPECT_FALSE(recognizeShape({{1, 1}}));
}

TEST(GeometryTest, TriangleHasItsTwoCirclesUnlessItIsFlat)
{
    // A right triangle with sides 80, 60 and 100. The circumcircle has its centre in the middle of
    // the long side, (50, 40), and radius 50; the incircle's radius is (80 + 60 - 100) / 2 = 20.
    EXPECT_EQ(circumcircleRect({10, 10}, {90, 10}, {10, 70}), QRectF(0, -10, 100, 100));
    EXPECT_EQ(incircleRect({10, 10}, {90, 10}, {10, 70}), QRectF(10, 10, 40, 40));
    EXPECT_FALSE(circumcircleRect({0, 0}, {10, 10}, {30, 30}));
    EXPECT_FALSE(incircleRect({5, 5}, {5, 5}, {5, 5}));
}

TEST(GeometryTest, AnglesAreInteriorWhicheverWayTheVerticesRun)
{
    QVector<QPointF> dart{{0, 0}, {200, 0}, {200, 200}, {100, 100}, {0, 200}};
    // The notch at (100, 100) is 270 inside, though its sides also enclose 90. The five angles sum
    // to 540, as they must in a pentagon.
    EXPECT_EQ(interiorAngles(dart), QVector<int>({90, 90, 45, 270, 45}));
    std::reverse(dart.begin(), dart.end());
    EXPECT_EQ(interiorAngles(dart), QVector<int>({45, 270, 45, 90, 90}));
    EXPECT_EQ(interiorAngles(figureOutline(FigureKind::Triangle, {0, 0, 200, 173.2}).vertices),
              QVector<int>({60, 60, 60}));
}

} // namespace

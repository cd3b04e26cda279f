/*
 * Turns a kind and a rectangle into the path to draw and the corners that can be dragged.
 * figureOutline() settles the box, then takes corners as shares of it or computes them on a
 * circle. hiddenEdges() adds the back of the solids from the same shares, so the two have to
 * change together. interiorAngles() works on vertices alone, however they came about.
 */
#include "elements/shapes/FigureOutline.h"

#include "elements/geometry/PlaneGeometry.h"

#include <QTransform>
#include <QtMath>

#include <numeric>

namespace {
constexpr double kMinSide = 20;
constexpr double kThird = 1.0 / 3;

/// Points given in shares of the box's width and height.
QPolygonF within(const QRectF& box, const QVector<QPointF>& shares)
{
    // Scales the shares, then shifts them: in a box of 100 by 40 at (10, 20), the share (.5, 1)
    // lands on (60, 60).
    return QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()).map(QPolygonF(shares));
}

// Each line is a subpath of its own and is not closed here, so a face has to repeat its first
// point.
QPainterPath linesWithin(const QRectF& box, std::initializer_list<QVector<QPointF>> lines)
{
    QPainterPath path;
    for (const QVector<QPointF>& line : lines)
        path.addPolygon(within(box, line));
    return path;
}

FigureOutline withHandles(const QPolygonF& corners)
{
    return {pathThrough(corners, true), corners};
}

FigureOutline withoutHandles(const QPolygonF& corners)
{
    return {pathThrough(corners, true), {}};
}

QPolygonF cornersAround(const QPointF& centre, double radius, int count, double firstAngle)
{
    QPolygonF corners;
    for (int i = 0; i < count; ++i) {
        // As y grows downwards, growing angles run clockwise on the screen, and -90 degrees is the
        // top.
        const double angle = firstAngle + i * 2 * M_PI / count;
        corners << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    return corners;
}

QPolygonF regularPolygon(const QRectF& square, int count, double firstAngle)
{
    // Radius and centre are cut to whole numbers: a square of 101 at the origin gives a radius of
    // 50 around (50, 50).
    const double radius = std::trunc(square.width() / 2);
    const QPointF centre(std::trunc(square.x() + radius), std::trunc(square.y() + radius));
    return cornersAround(centre, radius, count, firstAngle);
}

QPolygonF star(const QRectF& square)
{
    constexpr int kTips = 5;
    constexpr int kLowerLeftTip = 3;
    constexpr double kHalfTipAngle = M_PI / 10;
    const double radius = square.width() / 2;
    // Puts the centre about 5 percent of the radius further left than the middle, so that the left
    // tip touches the square's left side.
    const QPointF centre = square.topLeft() + radius * QPointF(std::cos(kHalfTipAngle), 1);
    const QPolygonF tips = cornersAround(centre, radius, kTips, -M_PI_2);
    // The long lines that join every second tip cross at about .38 of their length, and the inner
    // corners lie there. The loop adds each tip and the inner corner after it, ten corners in all.
    const double edgeShare = 1 / (2 * (std::sin(kHalfTipAngle) + 1));
    QPolygonF corners;
    for (int i = kLowerLeftTip; i < kLowerLeftTip + kTips; ++i) {
        const QPointF tip = tips[i % kTips];
        corners << tip << tip + (tips[(i + 2) % kTips] - tip) * edgeShare;
    }
    return corners;
}

QPainterPath ellipse(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

/// The ellipse that a cone or a cylinder stands on.
QRectF baseOf(const QRectF& box)
{
    return box.adjusted(0, box.height() * 3 / 4, 0, 0);
}

QPainterPath cone(const QRectF& box)
{
    QPainterPath path({box.center().x(), box.top()});
    // Arcs turn counter-clockwise from three o'clock, so this one runs from the left end through
    // the front to the right end. arcTo() also draws the line from the tip to the left end, and
    // closing the path draws the other side.
    path.arcTo(baseOf(box), -180, 180);
    path.closeSubpath();
    return path;
}

QPainterPath cylinder(const QRectF& box)
{
    const QRectF lid(box.topLeft(), baseOf(box).size());
    QPainterPath path = ellipse(lid);
    path.moveTo(box.left(), lid.center().y());
    path.arcTo(baseOf(box), -180, 180);
    path.lineTo(box.right(), lid.center().y());
    // The side winds the other way round, and would leave half of a single lid unfilled.
    path.addEllipse(lid);
    return path;
}
} // namespace

FigureOutline figureOutline(FigureKind kind, const QRectF& rect)
{
    // Each side is at least 20 and grows right and down from the top left corner: 5 by 50 becomes
    // 20 by 50. The square takes the longer side, so it can reach beyond the dragged rectangle.
    const QRectF box(rect.topLeft(), rect.size().expandedTo({kMinSide, kMinSide}));
    const double side = std::max(box.width(), box.height());
    const QRectF square(box.topLeft(), QSizeF(side, side));

    switch (kind) {
    case FigureKind::Rectangle:
        return withHandles(within(box, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    case FigureKind::Square:
        return figureOutline(FigureKind::Rectangle, square);
    case FigureKind::Ellipse:
        return {ellipse(box), {}};
    case FigureKind::Circle:
        return {ellipse(square), {}};
    case FigureKind::Triangle:
        return withHandles(within(box, {{0, 1}, {1, 1}, {.5, 0}}));
    case FigureKind::RightTriangle:
        return withHandles(within(box, {{0, 1}, {1, 1}, {0, 0}}));
    case FigureKind::Star:
        return withHandles(star(square));
    case FigureKind::Pentagon:
        return withHandles(regularPolygon(square, 5, -M_PI_2));
    case FigureKind::Hexagon:
        return withHandles(regularPolygon(square, 6, 0));
    case FigureKind::Rhombus:
        return withoutHandles(within(box, {{.5, 0}, {1, .5}, {.5, 1}, {0, .5}}));
    case FigureKind::BlockArrow:
        return withoutHandles(
            within(box, {{0, .25}, {.75, .25}, {.75, 0}, {1, .5}, {.75, 1}, {.75, .75}, {0, .75}}));
    case FigureKind::Parallelogram:
        return withoutHandles(within(box, {{kThird, 0}, {1, 0}, {1 - kThird, 1}, {0, 1}}));
    case FigureKind::Cuboid:
        return {linesWithin(box, {{{.25, 0}, {1, 0}, {.75, .25}, {0, .25}, {.25, 0}},
                                  {{0, .25}, {.75, .25}, {.75, 1}, {0, 1}, {0, .25}},
                                  {{.75, .25}, {1, 0}, {1, .75}, {.75, 1}, {.75, .25}}}),
                {}};
    case FigureKind::Cone:
        return {cone(box), {}};
    case FigureKind::Cylinder:
        return {cylinder(box), {}};
    case FigureKind::TriangularPyramid:
        return {linesWithin(
                    box, {{{.5, 0}, {0, .8}, {1 - kThird, 1}, {1, .75}, {.5, 0}, {1 - kThird, 1}}}),
                {}};
    case FigureKind::SquarePyramid:
        return {linesWithin(box, {{{.5, 0}, {0, 1}, {.75, 1}, {.5, 0}, {1, .75}, {.75, 1}}}), {}};
    default:
        return {};
    }
}

QPainterPath hiddenEdges(FigureKind kind, const QRectF& box)
{
    constexpr QPointF kBack(.25, .75);
    switch (kind) {
    case FigureKind::Cuboid:
        return linesWithin(box, {{kBack, {.25, 0}}, {kBack, {1, .75}}, {kBack, {0, 1}}});
    case FigureKind::Cone:
    case FigureKind::Cylinder: {
        QPainterPath path;
        // Without this move, arcTo() would draw a line from the origin to the arc.
        path.arcMoveTo(baseOf(box), 0);
        path.arcTo(baseOf(box), 0, 180);
        return path;
    }
    case FigureKind::TriangularPyramid:
        return linesWithin(box, {{{0, .8}, {1, .75}}});
    case FigureKind::SquarePyramid:
        return linesWithin(box, {{{.5, 0}, kBack, {1, .75}}, {kBack, {0, 1}}});
    default:
        return {};
    }
}

QPainterPath pathThrough(const QVector<QPointF>& points, bool closed)
{
    QPainterPath path;
    path.addPolygon(points);
    if (closed)
        path.closeSubpath();
    return path;
}

QVector<int> interiorAngles(const QPolygonF& vertices)
{
    const int count = vertices.size();
    const auto at = [&](int index) { return vertices[(index + count) % count]; };
    double signedArea = 0;
    for (int i = 0; i < count; ++i)
        signedArea += at(i).x() * at(i + 1).y() - at(i + 1).x() * at(i).y();
    // Vertices that run clockwise on the screen give a positive area. For the other direction the
    // two neighbours swap places, so that the inner side of the corner is measured.
    const int onward = signedArea < 0 ? -1 : 1;

    QVector<int> angles;
    for (int i = 0; i < count; ++i)
        angles << qCeil(lineAngleTo(at(i + onward), at(i), at(i - onward)) - 0.5);

    // Pupils add the angles up, so the last takes up the rounding. The sum of a figure that
    // crosses itself is another, and is left alone.
    const int excess = std::accumulate(angles.begin(), angles.end(), 0) - (count - 2) * 180;
    // Rounding moves an angle by at most half a degree, so an excess above the count has another
    // cause. Angles of 45.5, 45.5 and 89 become 45, 45 and 89; the excess is -1 and the last turns
    // into 90. Without vertices there is no last angle to correct.
    if (count > 0 && std::abs(excess) <= count)
        angles.last() -= excess;
    return angles;
}

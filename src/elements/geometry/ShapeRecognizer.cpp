/*
 * Names the shape that a drawn stroke comes closest to. measure() goes over the points and
 * collects extremes, lengths, an area and corners, and the later steps decide from these figures
 * alone. recognizeShape() tries them in a fixed order: a stroke whose ends lie farthest apart, an
 * arrow, an open stroke, and last a closed one. A closed stroke that fits no shape gives no
 * result.
 */
#include "elements/geometry/ShapeRecognizer.h"

#include "elements/geometry/PlaneGeometry.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace {
constexpr double kCornerTolerance = 12;
constexpr double kClosedGapShare = 0.08;
constexpr double kAreaTolerance = 0.1;
constexpr double kRectangleTolerance = 0.06;

// An arrow is a shaft that ends in a short hook.
constexpr double kMinHookOffset = 10;
constexpr double kMaxHookOffset = 60;
constexpr double kMaxHookShare = 0.2;
constexpr double kMinShaftShare = 0.5;

/// The straight line through two points.
class Straight
{
public:
    Straight(const QPointF& a, const QPointF& b)
        : m_point(a), m_slope(a.x() == b.x() ? kVerticalSlope : (a.y() - b.y()) / (a.x() - b.x())),
          m_norm(std::hypot(m_slope, 1))
    {
    }

    // Positive on the upper side of a level line, since y grows downwards on the screen.
    double signedDistance(const QPointF& point) const
    {
        const QPointF offset = point - m_point;
        return (m_slope * offset.x() - offset.y()) / m_norm;
    }

    double distance(const QPointF& point) const { return std::abs(signedDistance(point)); }

private:
    // Stands in for the infinite slope of a vertical line, and also serves when both points are
    // the same.
    static constexpr double kVerticalSlope = 10000;

    // The order of these members matters: m_norm is computed from m_slope, so it must be declared
    // after it.
    QPointF m_point;
    double m_slope;
    double m_norm;
};

struct Measures
{
    QPointF first, last, centroid;
    QPointF a, b;         ///< the two points that lie farthest apart
    QPointF above, below; ///< the points farthest from the line through them, on either side
    double heightAbove = 0, heightBelow = 0;
    double diameter = 0, perimeter = 0, area = 0, gap = 0;
    QList<QPointF> corners;
};

std::pair<QPointF, QPointF> farthestPair(const QList<QPointF>& points)
{
    std::pair pair(points.first(), points.first());
    double best = 0;
    for (auto from = points.begin(); from != points.end(); ++from) {
        for (auto to = from + 1; to != points.end(); ++to) {
            const double squared = QPointF::dotProduct(*to - *from, *to - *from);
            // Tries every pair, so the time grows with the square of the number of points. The
            // first point of the result is the one drawn earlier, which isArrow() and its caller
            // rely on when they take b for the tip.
            if (squared > best) {
                best = squared;
                pair = {*from, *to};
            }
        }
    }
    return pair;
}

Measures measure(const QList<QPointF>& points)
{
    Measures m;
    m.first = m.above = m.below = points.first();
    m.last = points.last();
    m.centroid = std::accumulate(points.begin(), points.end(), QPointF()) / points.size();
    std::tie(m.a, m.b) = farthestPair(points);
    m.diameter = lineLength(m.a, m.b);
    m.gap = lineLength(m.first, m.last);
    m.corners = findCorners(points);

    const Straight axis(m.a, m.b);
    QPointF previous = m.first;
    for (const QPointF& point : points) {
        m.perimeter += lineLength(previous, point);
        // The area is a fan of triangles from the centroid to each piece of the stroke. The gap
        // between last and first point adds nothing to it, nor to the perimeter.
        m.area += triangleArea(m.centroid, previous, point);
        previous = point;
        const double height = axis.signedDistance(point);
        if (height > m.heightAbove)
            std::tie(m.above, m.heightAbove) = std::pair(point, height);
        if (-height > m.heightBelow)
            std::tie(m.below, m.heightBelow) = std::pair(point, -height);
    }
    return m;
}

bool isArrow(const Measures& m)
{
    const double offset = Straight(m.a, m.b).distance(m.last);
    // With a diameter of 200, a hook that ends 30 from the shaft passes, but one of 50 exceeds the
    // share of 40. The gap must be more than half the diameter, so a stroke that returns to its
    // start is no arrow.
    return offset > kMinHookOffset && offset < kMaxHookOffset && offset < kMaxHookShare * m.diameter
           && m.gap > kMinShaftShare * m.diameter;
}

RecognizedShape openShape(const Measures& m)
{
    if (m.corners.size() != 3)
        return {ShapeName::Polyline, m.corners};
    const Straight base(m.first, m.last);
    // The bend is taken from the measured extremes, because findCorners() reports a point that
    // lies beyond it.
    const QPointF apex = std::max({m.a, m.above, m.b, m.below}, [&](QPointF p, QPointF q) {
        return base.distance(p) < base.distance(q);
    });
    return {ShapeName::Angle, {m.first, apex, m.last}};
}

std::optional<RecognizedShape> closedShape(const Measures& m)
{
    const auto fills = [&m](double area, double tolerance) {
        return std::abs(area - m.area) < tolerance * m.area;
    };
    // A closed stroke ends about where it began, so its last corner repeats the first.
    const int cornerCount = m.corners.size() - 1;
    if (cornerCount < 3)
        return std::nullopt;
    if (cornerCount == 3) {
        const QPointF third = m.heightBelow > m.heightAbove ? m.below : m.above;
        return RecognizedShape{ShapeName::Triangle, {m.a, m.b, third}};
    }
    if (cornerCount == 4) {
        // The long diagonal splits a four-cornered shape into two triangles with the diameter as
        // their common base.
        if (!fills((m.heightAbove + m.heightBelow) * m.diameter / 2, kAreaTolerance))
            return std::nullopt;
        const QPointF diagonal = m.b - m.a;
        // Tests the upright rectangle with this diagonal. A square standing on its tip has a level
        // or vertical diagonal, whose product is near zero, so it becomes a polygon.
        if (!fills(std::abs(diagonal.x() * diagonal.y()), kRectangleTolerance))
            return RecognizedShape{ShapeName::Polygon, {m.a, m.above, m.b, m.below, m.a}};
        return RecognizedShape{ShapeName::Rectangle,
                               {m.a, {m.a.x(), m.b.y()}, m.b, {m.b.x(), m.a.y()}}};
    }
    // The area of an ellipse is pi / 4 times the product of its two axes. Strokes that don't match
    // it keep their corners as a polygon.
    if (!fills(lineLength(m.above, m.below) * m.diameter * M_PI / 4, kAreaTolerance))
        return RecognizedShape{ShapeName::Polygon, m.corners};
    return RecognizedShape{
        ShapeName::Ellipse, {m.centroid, m.a, m.b, m.above, m.below}, lineAngle(m.a, m.b)};
}
} // namespace

std::optional<RecognizedShape> recognizeShape(const QList<QPointF>& points)
{
    if (points.size() < 2)
        return std::nullopt;
    const Measures m = measure(points);
    // No two points are farther apart than the diameter, so this holds just when the ends are a
    // farthest pair.
    if (m.gap >= m.diameter)
        return m.corners.size() == 2 ? RecognizedShape{ShapeName::Beeline, m.corners}
                                     : openShape(m);
    if (isArrow(m)) {
        return RecognizedShape{ShapeName::LineArrow,
                               {m.first, m.b},
                               lineLength(m.b, m.last),
                               lineAngleTo(m.a, m.b, m.last)};
    }
    // A stroke 500 long counts as closed when its ends are less than 40 apart.
    if (m.gap >= kClosedGapShare * m.perimeter)
        return openShape(m);
    return closedShape(m);
}

QList<QPointF> findCorners(const QList<QPointF>& points)
{
    if (points.size() < 2)
        return points;
    QList<QPointF> corners{points.first()};
    auto anchor = points.begin();
    for (auto end = anchor + 2; end != points.end(); ++end) {
        const Straight chord(*anchor, *end);
        const auto strays = [&](const QPointF& p) { return chord.distance(p) > kCornerTolerance; };
        if (std::any_of(anchor + 1, end, strays)) {
            // The corner is the point at which the chord first strays, not the bend itself. For
            // (0,0), (50,0), (100,0), (100,50), the chord to the last point passes about 45 from
            // (100,0), and (100,50) becomes the corner. If that is also the end of the stroke, it
            // is listed twice, and the count still includes the bend.
            anchor = end;
            corners.append(*end);
        }
    }
    return corners << points.last();
}

/*
 * Computes areas, arrow wings and the two circles of a triangle from plain points. Both circle
 * functions first ask isFlat(), because they go on to divide by the cross product or the
 * perimeter.
 */
#include "elements/geometry/PlaneGeometry.h"

#include <cmath>

namespace {
double cross(const QPointF& u, const QPointF& v)
{
    return u.x() * v.y() - u.y() * v.x();
}

double perimeter(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return lineLength(a, b) + lineLength(b, c) + lineLength(c, a);
}

bool isFlat(const QPointF& a, const QPointF& b, const QPointF& c)
{
    constexpr double kLeastRelativeArea = 1e-6;
    // Comparing with the squared perimeter makes the test independent of scale. The negated
    // comparison also counts coinciding points, and coordinates that aren't numbers, as flat.
    return !(triangleArea(a, b, c) > kLeastRelativeArea * std::pow(perimeter(a, b, c), 2));
}

QRectF squareAround(const QPointF& centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}
} // namespace

double triangleArea(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return std::abs(cross(b - a, c - a)) / 2;
}

std::array<QPointF, 2> arrowHead(const QPointF& tail, const QPointF& tip, double length,
                                 double angle)
{
    if (tail == tip)
        return {tip, tip};
    const double back = lineAngle(tip, tail);
    return {tip + QLineF::fromPolar(length, back + angle).p2(),
            tip + QLineF::fromPolar(length, back - angle).p2()};
}

std::optional<QRectF> circumcircleRect(const QPointF& a, const QPointF& b, const QPointF& c)
{
    if (isFlat(a, b, c))
        return std::nullopt;
    const QPointF u = b - a;
    const QPointF v = c - a;
    const QPointF w = v * QPointF::dotProduct(u, u) - u * QPointF::dotProduct(v, v);
    // For (0,0), (4,0) and (0,3), w is (-36,48) and the cross product 12, so the centre is (48,36)
    // / 24 = (2,1.5) and the radius 2.5.
    const QPointF centre = a + QPointF(w.y(), -w.x()) / (2 * cross(u, v));
    return squareAround(centre, lineLength(centre, a));
}

std::optional<QRectF> incircleRect(const QPointF& a, const QPointF& b, const QPointF& c)
{
    if (isFlat(a, b, c))
        return std::nullopt;
    const double around = perimeter(a, b, c);
    // Each corner is weighted with the length of the opposite side. For (0,0), (4,0) and (0,3) the
    // sum is (12,12) and the perimeter 12: the centre is (1,1), and the radius 2 * 6 / 12 = 1.
    const QPointF weighted = a * lineLength(b, c) + b * lineLength(c, a) + c * lineLength(a, b);
    return squareAround(weighted / around, 2 * triangleArea(a, b, c) / around);
}

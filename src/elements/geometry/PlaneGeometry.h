#pragma once

#include <QLineF>
#include <QRectF>

#include <array>
#include <optional>

// Angles are in degrees, counter-clockwise on the screen.

inline double lineLength(const QPointF& p1, const QPointF& p2)
{
    return QLineF(p1, p2).length();
}

inline double lineAngle(const QPointF& p1, const QPointF& p2)
{
    return QLineF(p1, p2).angle();
}

/// The angle at `vertex` from the leg of `p3` to the leg of `p1`, from 0 up to 360.
inline double lineAngleTo(const QPointF& p1, const QPointF& vertex, const QPointF& p3)
{
    return QLineF(p3, vertex).angleTo(QLineF(p1, vertex));
}

double triangleArea(const QPointF& a, const QPointF& b, const QPointF& c);

/// The ends of the two wings, `angle` either side of the shaft. A shaft of no length has no
/// direction, and both lie at its tip.
std::array<QPointF, 2> arrowHead(const QPointF& tail, const QPointF& tip, double length,
                                 double angle);

// The squares around a triangle's two circles. Points on one line have neither.
std::optional<QRectF> circumcircleRect(const QPointF& a, const QPointF& b, const QPointF& c);
std::optional<QRectF> incircleRect(const QPointF& a, const QPointF& b, const QPointF& c);

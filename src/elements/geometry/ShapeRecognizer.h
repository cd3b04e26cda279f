#pragma once

#include <QList>
#include <QPointF>

#include <optional>

/// The shapes that a stroke can be taken for, each with the points that describe it.
enum class ShapeName {
    Beeline,   ///< the two ends
    LineArrow, ///< tail and tip
    Polyline,  ///< the ends and the corners between them
    Angle,     ///< an end, the apex, the other end
    Triangle,  ///< the three corners
    Rectangle, ///< the four corners, parallel to the axes
    Polygon,   ///< the corners, and a last point at or near the first
    Ellipse,   ///< the centre, the ends of the long axis, the ends of the short one
};

struct RecognizedShape
{
    ShapeName name;
    QList<QPointF> points;
    double value1 = 0; ///< the length of an arrow's wings; the angle of an ellipse's long axis
    double value2 = 0; ///< the angle between an arrow's wings and its shaft
};

/// The shape that a hand-drawn stroke resembles, if any.
std::optional<RecognizedShape> recognizeShape(const QList<QPointF>& points);

/// The first point, a point just past each bend, and the last point.
QList<QPointF> findCorners(const QList<QPointF>& points);

#pragma once

#include <QPainterPath>

// The paths that the tools are made of.

bool isNear(const QPointF& pos, const QPointF& centre, double radius);
QRectF squareAround(const QPointF& centre, double radius);

QPainterPath circlePath(const QPointF& centre, double radius);
QPainterPath rectanglePath(const QRectF& rect);
QPainterPath polygonPath(const QVector<QPointF>& corners);
QPainterPath linesPath(const QVector<QLineF>& lines);
/// Angles are in degrees, counter-clockwise from three o'clock.
QPainterPath arcPath(const QPointF& centre, double radius, double start, double sweep);

QPainterPath crossIcon(const QPointF& centre, double radius);
QPainterPath turnIcon(const QPointF& centre, double radius);

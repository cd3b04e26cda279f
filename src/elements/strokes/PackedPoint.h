#pragma once

#include <QPointF>

// A point of the brush pen carries a width in each of its coordinates.

/// A point left of or above the page is moved to its edge: it would unpack somewhere else.
QPointF packPoint(const QPointF& point, int widthX, int widthY);
QPointF packPoint(const QPointF& point, int width);

QPointF unpackPoint(const QPointF& packed);
int packedWidthX(const QPointF& packed);
int packedWidthY(const QPointF& packed);

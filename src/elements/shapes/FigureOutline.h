#pragma once

#include "elements/shapes/FigureKind.h"

#include <QPainterPath>
#include <QPolygonF>

/// The geometry of a figure.
struct FigureOutline
{
    QPainterPath path;
    QPolygonF vertices; ///< the corners that can be dragged
};

/// The figure of that kind in a dragged rectangle. Empty for a kind that no rectangle describes.
FigureOutline figureOutline(FigureKind kind, const QRectF& rect);

/// The edges at the back of a solid whose outline fills `box`.
QPainterPath hiddenEdges(FigureKind kind, const QRectF& box);

QPainterPath pathThrough(const QVector<QPointF>& points, bool closed);

/// The inner angle at each vertex, in whole degrees, whichever way round the vertices run.
QVector<int> interiorAngles(const QPolygonF& vertices);

/*
 * Builds the small painter paths and the distance test that the tools share. The functions keep no
 * state, and the icons are put together from the simpler paths. The y axis points down, while the
 * angles of arcs run counter-clockwise.
 */
#include "pages/tools/ToolPaths.h"

bool isNear(const QPointF& pos, const QPointF& centre, double radius)
{
    return QLineF(pos, centre).length() <= radius;
}

QRectF squareAround(const QPointF& centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

QPainterPath circlePath(const QPointF& centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath rectanglePath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath polygonPath(const QVector<QPointF>& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    // A polygon is added as an open line, so the last side has to be closed here.
    path.closeSubpath();
    return path;
}

QPainterPath linesPath(const QVector<QLineF>& lines)
{
    QPainterPath path;
    for (const QLineF& line : lines) {
        path.moveTo(line.p1());
        path.lineTo(line.p2());
    }
    return path;
}

QPainterPath arcPath(const QPointF& centre, double radius, double start, double sweep)
{
    const QRectF square = squareAround(centre, radius);
    QPainterPath path;
    // Without this move the path would begin with a line from the origin to the arc.
    path.arcMoveTo(square, start);
    path.arcTo(square, start, sweep);
    return path;
}

QPainterPath crossIcon(const QPointF& centre, double radius)
{
    const QRectF square = squareAround(centre, radius);
    return linesPath(
        {{square.topLeft(), square.bottomRight()}, {square.bottomLeft(), square.topRight()}});
}

QPainterPath turnIcon(const QPointF& centre, double radius)
{
    const QPointF tip = centre + QPointF(0, radius);
    // The arc starts at the bottom, where the arrow's tip is, and runs through the right and the
    // top to the left: 270 + 270 is 540, which is 180 degrees.
    QPainterPath path = arcPath(centre, radius, 270, 270);
    path.addPath(linesPath({{tip + QPointF(2, -5), tip}, {tip, tip + QPointF(4, 3)}}));
    return path;
}

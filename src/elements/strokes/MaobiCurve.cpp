/*
 * Draws a brush stroke as straight lines, each as wide as its starting point asks, but at most one
 * unit wider or narrower than the line before. The widest width met in addPoint() or load() is
 * kept for inkWidth(), which tells the base how far the ink may reach.
 */
#include "elements/strokes/MaobiCurve.h"

#include <QPainter>

#include <algorithm>

namespace {
int brushWidth(const QPointF& packed)
{
    // The larger of the two widths counts, and a point without any still gives a line of width 1.
    return std::max({packedWidthX(packed), packedWidthY(packed), 1});
}
} // namespace

MaobiCurve::MaobiCurve(QGraphicsItem* parent) : CurveObject(ObjectType::MaobiCurve, parent)
{
    m_penWidth = 4;
}

void MaobiCurve::addPoint(const QPointF& point)
{
    if (!isFinished()) {
        m_widest = std::max(m_widest, brushWidth(point));
        setPenWidth(inkWidth());
    }
    CurveObject::addPoint(point);
}

void MaobiCurve::load(RecordReader& in)
{
    CurveObject::load(in);
    for (const QPointF& point : qAsConst(m_points))
        m_widest = std::max(m_widest, brushWidth(point));
}

void MaobiCurve::drawWhole(QPainter& painter)
{
    drawSegments(painter, 0);
}

void MaobiCurve::drawSegments(QPainter& painter, int first)
{
    QPen pen = roundPen();
    for (int i = first; i + 1 < m_points.size(); ++i) {
        const int wanted = brushWidth(m_points.at(i));
        // After a width of 5, points that ask for 9, 9 and 2 get 6, 7 and 6. Lines must therefore
        // be drawn in order, and point 0 starts afresh.
        m_lastWidth = i == 0 ? wanted : std::clamp(wanted, m_lastWidth - 1, m_lastWidth + 1);
        pen.setWidth(m_lastWidth);
        painter.setPen(pen);
        painter.drawLine(positionAt(i), positionAt(i + 1));
    }
}

/*
 * Paints a stroke in three passes over one polyline, the same way for the whole stroke as for its
 * newest segments, and stores one colour after the curve's own record.
 */
#include "elements/strokes/BorderCurve.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>

BorderCurve::BorderCurve(QGraphicsItem* parent) : CurveObject(ObjectType::BorderCurve, parent)
{
    m_penWidth = 5;
}

void BorderCurve::drawWhole(QPainter& painter)
{
    drawSegments(painter, 0);
}

void BorderCurve::drawSegments(QPainter& painter, int first)
{
    // Widest first, so each pass leaves a rim of the one below: at pen width 5 they are 15, 10 and
    // 5 wide.
    const std::pair<QColor, int> passes[] = {{Qt::green, 3}, {Qt::yellow, 2}, {m_color, 1}};
    const QPainterPath path = polylineFrom(first);
    QPen pen = roundPen();
    for (const auto& [color, widths] : passes) {
        pen.setColor(color);
        pen.setWidthF(widths * m_penWidth);
        painter.strokePath(path, pen);
    }
}

void BorderCurve::save(RecordWriter& out) const
{
    CurveObject::save(out);
    out << m_borderColor;
}

void BorderCurve::load(RecordReader& in)
{
    CurveObject::load(in);
    in >> m_borderColor;
}

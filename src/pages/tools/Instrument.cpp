/*
 * Supplies what the instruments share: painting, a preview of the current stroke, and ready-made
 * grabs from which a subclass's hitTest chooses. A grab pairs a callback for the steps with one
 * for the end of the gesture. The drawing grabs keep the stroke in item coordinates as the
 * preview, then clear it and emit the result in scene coordinates.
 */
#include "pages/tools/Instrument.h"

#include "foundation/Geometry.h"
#include "foundation/records/RecordReader.h"
#include "pages/tools/ToolPaths.h"

#include <QPainter>

#include <cmath>

QRectF Instrument::boundingRect() const
{
    const QRectF own = BaseTool::boundingRect();
    // A stroke can run past the instrument, and Qt repaints only within these bounds.
    return m_preview.isEmpty() ? own : own | withPenMargin(m_preview.boundingRect());
}

void Instrument::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::black);
    paintInstrument(*painter);
    painter->strokePath(m_preview, QPen(Qt::red, 2));
    painter->restore();
}

void Instrument::paintBody(QPainter& painter, const QPainterPath& body)
{
    painter.fillPath(body, QColor::fromRgba(kBodyColor));
    painter.drawPath(body);
}

void Instrument::paintPin(QPainter& painter, const QLineF& line, const QColor& color)
{
    const QPainterPath knob = circlePath(line.p2(), kKnobRadius);
    painter.setPen(color);
    painter.drawLine(line);
    painter.fillPath(knob, color);
    painter.drawPath(knob);
}

QRect Instrument::readBody(RecordReader& in)
{
    // A QRect is streamed as left, top, right, bottom.
    const auto edge = [&in] { return std::clamp(in.read<qint32>(), -kMaxExtent, kMaxExtent); };
    return QRect{QPoint{edge(), edge()}, QPoint{edge(), edge()}}; // braces fix the order of reads
}

BaseTool::Grab Instrument::slideGrab()
{
    return {[this](const Step& step) {
        // translate acts before the existing transform, so the delta counts along the tool's own
        // axes, however it is turned.
        setTransform(transform().translate(step.delta().x(), step.delta().y()));
    }};
}

BaseTool::Grab Instrument::turnGrab(const QPointF& pivot)
{
    return {[this, pivot](const Step& step) {
        transformAbout(pivot, QTransform().rotate(sweptAngle(step, pivot)));
    }};
}

BaseTool::Grab Instrument::closeGrab()
{
    return {nullptr, [this](const Step&) { emit toolClose(this); }};
}

BaseTool::Grab Instrument::lineGrab(const QPointF& start, Qt::Orientation direction)
{
    const auto endOf = [start, direction](const Step& step) {
        return direction == Qt::Horizontal ? QPointF(step.pos.x(), start.y())
                                           : QPointF(start.x(), step.pos.y());
    };
    return {[this, start, endOf](const Step& step) {
                setPreview(linesPath({{start, endOf(step)}}));
            },
            [this, start, endOf](const Step& step) {
                setPreview({});
                emit addLine(mapToScene(start), mapToScene(endOf(step)));
            }};
}

BaseTool::Grab Instrument::figureGrab(const std::function<QPainterPath(const Step&)>& trace)
{
    return {[this, trace](const Step& step) { setPreview(trace(step)); },
            [this, trace](const Step& step) {
                // The trace runs once more for the last step, so one that adds up state, like the
                // protractor's, counts that step too.
                const QPainterPath figure = trace(step);
                setPreview({});
                emit addFigure(mapToScene(figure));
            }};
}

double Instrument::sweptAngle(const Step& step, const QPointF& pivot)
{
    // angleTo counts counterclockwise from 0 to 360, so measuring from the new position back to
    // the old one gives clockwise degrees. The remainder turns 350 into -10.
    return std::remainder(QLineF(pivot, step.pos).angleTo(QLineF(pivot, step.lastPos)), 360);
}

void Instrument::transformAbout(const QPointF& pivot, const QTransform& change)
{
    // The left factor applies first, so the change happens in item coordinates and the pivot keeps
    // its place in the scene.
    const QTransform changed = aboutPoint(pivot, change) * transform();
    if (isUsable(changed))
        setTransform(changed);
}

void Instrument::ungrabMouseEvent(QEvent*)
{
    // A grab that is lost midway leaves no stroke behind and emits nothing.
    setPreview({});
}

void Instrument::setPreview(const QPainterPath& preview)
{
    // Must come before the assignment, since boundingRect depends on m_preview.
    prepareGeometryChange();
    m_preview = preview;
    update();
}

/*
 * Implements a ruler with a scale along its upper edge, two markers and three round handles.
 * buildGeometry derives the body, the scale and the outline from the width and brings the markers
 * back onto the scale, so stretching, loading and marker drags all end there. hitTest tries the
 * small targets first, then gives the upper band to drawing and the rest to sliding. Horizontal
 * places are measured from m_body, whose left side may differ from 0 after loading.
 */
#include "pages/tools/Ruler.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/ToolPaths.h"

#include <QPainter>

namespace {
constexpr int kMinWidth = 250;
constexpr int kHeight = 125;
constexpr int kEdgeY = 25;
// Drawn lines run just above the body's edge.
constexpr int kLineY = kEdgeY - 2;
constexpr int kOutlineTop = 10;
constexpr int kEdgeBandBottom = 50;
constexpr int kZeroInset = 12;

constexpr int kHandleRadius = 13;
constexpr int kHandlePitch = 41;
// The heights differ by 23, more than a knob's diameter of 16, so both knobs can be grabbed even
// when the markers coincide.
constexpr int kKnobY[] = {98, 75};
constexpr QRgb kMarkerColor = qRgb(150, 20, 20);

QPainterPath stretchIcon(const QPointF& centre)
{
    return linesPath({{-7, 0, 7, 0}, {-7, 0, -3, -4}, {-7, 0, -3, 4}, {7, 0, 3, -4}, {7, 0, 3, 4}})
        .translated(centre);
}
} // namespace

Ruler::Ruler() : Instrument(ToolType::Ruler)
{
    setMinimumWidth(kMinWidth);
    buildGeometry(kMinWidth);
}

QString Ruler::lengthText() const
{
    // Markers 100 units apart read 2.50.
    return QString::number(std::abs(m_markerX[1] - m_markerX[0]) / Markings::kCentimetre, 'f', 2);
}

void Ruler::placeOn(const QSize& page)
{
    setPos(QPoint(page.width() / 4, page.height() / 3));
    const int width = page.width() / 2; // in whole pixels
    buildGeometry(width);
}

void Ruler::save(RecordWriter& out) const
{
    BaseTool::save(out);
    out << m_body << pos();
}

void Ruler::load(RecordReader& in)
{
    BaseTool::load(in);
    const QRect body = readBody(in);
    // Set before buildGeometry, which keeps the left side it finds.
    m_body.moveLeft(body.left());
    // The record holds no markers; buildGeometry moves both from here to the zero tick.
    m_markerX.fill(body.left());
    buildGeometry(body.width());
    setPos(in.read<QPointF>());
}

void Ruler::buildGeometry(double width)
{
    resize(width, kHeight);
    // The width is read back from size(), since the minimum width may have raised the one asked
    // for.
    m_body.setRect(m_body.left(), kEdgeY, int(size().width()), kHeight - kEdgeY);

    const int zero = m_body.left() + kZeroInset;
    for (double& x : m_markerX)
        x = std::clamp<double>(x, zero, m_body.right());

    m_scale = {};
    // With a width of 250 the offsets may go up to 229, so the last tick is at 228 and the last
    // number is 5.
    m_scale.addScale(QPointF(zero, kEdgeY + 2), Qt::Horizontal, 0, m_body.width() - 21,
                     QPointF(zero - 4, 53));

    QRectF outline = m_body;
    // The outline starts above the body, so that a press just over the edge can still draw a line.
    outline.setTop(kOutlineTop);
    setOutline(rectanglePath(outline), outline.adjusted(0, 0, kKnobRadius, 0));
}

QPointF Ruler::centreOf(Handle handle) const
{
    // Puts the first centre 28 units in from the corner. For a body from 0 to 249 the centres lie
    // at x = 221, 180 and 139.
    const QPoint first = m_body.bottomRight() + QPoint(1, 1) * (kHandleRadius - kHandlePitch);
    return first - QPoint(int(handle) * kHandlePitch, 0);
}

QPainterPath Ruler::pathOf(Handle handle) const
{
    return circlePath(centreOf(handle), kHandleRadius);
}

QPointF Ruler::knobCentre(size_t marker) const
{
    return QPointF(m_markerX[marker], kKnobY[marker]);
}

QRectF Ruler::lengthBox() const
{
    return QRectF(m_body.right() - 190, 88, 52, 16);
}

QList<QPointF> Ruler::handles() const
{
    return {centreOf(Handle::Close), centreOf(Handle::Rotate), centreOf(Handle::Stretch)};
}

BaseTool::Grab Ruler::hitTest(const QPointF& pos)
{
    // The second marker is painted last and so lies on top; it is tested first.
    for (size_t marker : {1, 0}) {
        if (isNear(pos, knobCentre(marker), kKnobRadius)) {
            return {[this, marker](const Step& step) {
                m_markerX[marker] += step.delta().x();
                // Limits the marker to the scale after the move.
                buildGeometry(size().width());
            }};
        }
    }
    if (pathOf(Handle::Close).contains(pos))
        return closeGrab();
    // The pivot is the left end of the ruler's edge, which stays where it is while the rest swings
    // round.
    if (pathOf(Handle::Rotate).contains(pos))
        return turnGrab(m_body.topLeft());
    if (pathOf(Handle::Stretch).contains(pos))
        return {[this](const Step& step) { buildGeometry(size().width() + step.delta().x()); }};
    if (lengthBox().contains(pos)) {
        return {nullptr, [this](const Step&) {
                    m_showsLength = !m_showsLength;
                    update();
                }};
    }
    // The line starts at a whole x and on kLineY, however high in the band the press was: (57.6,
    // 40) gives (58, 23).
    if (pos.y() <= kEdgeBandBottom)
        return lineGrab(QPointF(pos.toPoint().x(), kLineY), Qt::Horizontal);
    return slideGrab();
}

void Ruler::paintInstrument(QPainter& painter)
{
    paintBody(painter, rectanglePath(m_body));
    m_scale.paint(painter);

    painter.drawRect(lengthBox());
    if (m_showsLength) {
        Markings length;
        length.addText(lengthBox().topLeft() + QPointF(5, 13), lengthText());
        length.paint(painter);
    }

    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(pathOf(Handle::Close));
    painter.drawPath(crossIcon(centreOf(Handle::Close), 5));
    painter.drawPath(pathOf(Handle::Rotate));
    painter.drawPath(turnIcon(centreOf(Handle::Rotate), 6));
    painter.drawPath(pathOf(Handle::Stretch));
    painter.drawPath(stretchIcon(centreOf(Handle::Stretch)));

    for (size_t marker : {0, 1})
        paintPin(painter, {QPointF(m_markerX[marker], kEdgeY), knobCentre(marker)}, kMarkerColor);
}

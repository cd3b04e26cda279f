/*
 * Lets the mouse pick a value from a range along a line. A press or move turns the pointer's x
 * into a value at once, but sliderChanged goes out on release. Painting maps the value back to a
 * point through the same track() and shareOf(), so handle and pointer agree.
 */
#include "elements/players/SliderCtrl.h"

#include "foundation/Geometry.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr double kTrackWidth = 4;
constexpr double kHandleRadius = 6;

/// How much of `whole` is `part`, from 0 to 1.
double shareOf(double part, double whole)
{
    // An empty range or a track without length gives 0 instead of a division by zero.
    return whole > 0 ? qBound(0.0, part / whole, 1.0) : 0;
}
} // namespace

SliderCtrl::SliderCtrl(int sliderID, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_sliderID(sliderID)
{
}

void SliderCtrl::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void SliderCtrl::setValue(double value)
{
    if (scene() && scene()->mouseGrabberItem() == this)
        return;
    m_value = qBound(m_minimum, value, m_maximum);
    update();
}

QLineF SliderCtrl::track() const
{
    // A slider of 200 by 20 has its track from x = 10 to 190, at y = 10.
    const double half = size().height() / 2;
    return {half, half, std::max(half, size().width() - half), half};
}

QRectF SliderCtrl::boundingRect() const
{
    return grown(rect(), 2); // the handle is drawn larger than a thin slider
}

void SliderCtrl::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A press counts as a move, so the handle jumps to the pointer.
    mouseMoveEvent(event);
}

void SliderCtrl::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const double share = shareOf(event->pos().x() - track().x1(), track().dx());
    // With a range of 0 to 10, the middle of the track gives 0 + 0.5 * 10 = 5.
    m_value = m_minimum + share * (m_maximum - m_minimum);
    update();
}

void SliderCtrl::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    emit sliderChanged(m_sliderID, m_value);
}

void SliderCtrl::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPointF handle = track().pointAt(shareOf(m_value - m_minimum, m_maximum - m_minimum));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::gray, kTrackWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(track());
    painter->setPen(QPen(Qt::blue, kTrackWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(track().p1(), handle);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::blue);
    painter->drawEllipse(handle, kHandleRadius, kHandleRadius);
    painter->restore();
}

#include "foundation/widgets/GraphicsButton.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr double kPressedScale = 0.95;
constexpr double kClickRadius = 10;

} // namespace

GraphicsButton::GraphicsButton(const QString& name, int bnID, QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent), m_bnID(bnID), m_name(name)
{
    setAcceptHoverEvents(true);
    // A finger must not fall through the transparent parts of the picture.
    setShapeMode(BoundingRectShape);
}

void GraphicsButton::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                           QWidget* widget)
{
    // Qt's own sets the smoothing of pictures and, when selected, a pen and a brush.
    painter->save();
    QGraphicsPixmapItem::paint(painter, option, widget);
    painter->restore();
}

void GraphicsButton::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    showName();
}

void GraphicsButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setTransform(QTransform::fromScale(kPressedScale, kPressedScale));
    m_pressPoint = event->scenePos();
    showName();
}

void GraphicsButton::mouseMoveEvent(QGraphicsSceneMouseEvent*)
{
    // Swallowed, so that a press that slips drags nothing.
}

void GraphicsButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    resetTransform();
    if (QLineF(m_pressPoint, event->scenePos()).length() < kClickRadius)
        emit clicked(m_bnID);
}

void GraphicsButton::showName() const
{
    QToolTip::showText(QCursor::pos(), m_name);
}

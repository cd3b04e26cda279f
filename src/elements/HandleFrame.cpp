#include "elements/HandleFrame.h"

#include "elements/BaseObject.h"
#include "foundation/Geometry.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr int kIconInset = 5;
constexpr double kHandleRoom = 30;

QRectF wholeSquare(double x, double y, int side)
{
    return {std::trunc(x), std::trunc(y), double(side), double(side)};
}

void drawIcon(QPainter& painter, const QRectF& square, const char* resource)
{
    painter.drawPixmap(square.toRect(), QPixmap(resource)); // Qt caches loaded pixmaps
}
} // namespace

HandleFrame::HandleFrame(BaseObject& object) : m_object(object) {}

HandleFrame::~HandleFrame() = default;

HandleFrame::Hold& HandleFrame::hold()
{
    if (!m_hold)
        m_hold = std::make_unique<Hold>();
    return *m_hold;
}

void HandleFrame::letGoIfIdle()
{
    if (m_hold && !m_hold->press && m_hold->gesture.isIdle())
        m_hold.reset();
}

int HandleFrame::side(int size) const
{
    return int(size / m_object.handleScale());
}

QRectF HandleFrame::rotateSquare(int size) const
{
    const QRectF rect = m_object.rect();
    const int half = side(size) / 2;
    return wholeSquare(rect.center().x() - half,
                       rect.top() - kIconInset / m_object.handleScale() - side(size), side(size));
}

QRectF HandleFrame::scaleSquare(int size) const
{
    const QRectF rect = m_object.rect();
    const int half = side(size) / 2;
    return wholeSquare(rect.right() - half, rect.bottom() - half, side(size));
}

QRectF HandleFrame::menuSquare(int size) const
{
    const QRectF rect = m_object.rect();
    const int half = side(size) / 2;
    return wholeSquare(rect.right() - half, rect.top() - half, side(size));
}

QRectF HandleFrame::linkerSquare(int size) const
{
    const QRectF rect = m_object.rect();
    return wholeSquare(rect.left() + kIconInset, rect.bottom() - side(size) - kIconInset,
                       side(size));
}

QRectF HandleFrame::lockSquare(int size) const
{
    const QRectF rect = m_object.rect();
    return wholeSquare(rect.right() - side(size) - kIconInset, rect.top() + kIconInset, side(size));
}

QPainterPath HandleFrame::path(int size) const
{
    QPainterPath path;
    path.addRect(m_object.rect());
    path.addRect(m_object.menuHandleRect(size));
    path.addEllipse(m_object.rotateHandleRect(size));
    path.addEllipse(m_object.scaleHandleRect(size));
    path.setFillRule(Qt::WindingFill);
    return path;
}

QRectF HandleFrame::bounds() const
{
    return grown(m_object.rect(), kHandleRoom / m_object.handleScale() + kIconInset + 1);
}

bool HandleFrame::isOnLinkIcon(const QPointF& point) const
{
    return !m_object.linker().isEmpty() && m_object.linkerIconRect(kTouchedSize).contains(point);
}

HandleCode HandleFrame::hit(const QPointF& point) const
{
    if (m_object.isLocked()) {
        if (m_object.lockIconRect(kTouchedSize).contains(point))
            return HandleCode::LockIcon;
        return isOnLinkIcon(point) ? HandleCode::LinkIcon : HandleCode::None;
    }
    if (m_object.rotateHandleRect(kTouchedSize).contains(point))
        return HandleCode::Rotate;
    if (m_object.menuHandleRect(kTouchedSize).contains(point))
        return HandleCode::Menu;
    if (m_object.scaleHandleRect(kTouchedSize).contains(point))
        return HandleCode::Scale;
    return isOnLinkIcon(point) ? HandleCode::LinkIcon : HandleCode::Body;
}

void HandleFrame::press(const QGraphicsSceneMouseEvent& event)
{
    if (event.button() == Qt::LeftButton)
        hold().press = HandlePress{m_object.hitHandle(event.pos()), event.scenePos()};
}

void HandleFrame::move(const QGraphicsSceneMouseEvent& event)
{
    if (!m_hold || !m_hold->press || event.pos() == event.lastPos())
        return;
    const bool dragged = m_object.dragHandle(*m_hold->press, event.lastPos(), event.pos());
    // What the drag set off may have ended the press.
    if (dragged && m_hold && m_hold->press)
        m_hold->press->dragged = true;
}

bool HandleFrame::release(const QGraphicsSceneMouseEvent& event)
{
    if (!m_hold || !m_hold->press || event.button() != Qt::LeftButton)
        return false;
    const HandlePress press = *m_hold->press;
    m_hold->press.reset();
    letGoIfIdle();
    if (m_object.isSelected() || !press.isClick(event.scenePos())
        || !m_object.selectsOnClick(press.code)) {
        m_object.releaseHandle(press, event);
        return false;
    }
    // A click that slipped has made steps, which must not end up in the next edit.
    if (press.dragged)
        m_object.releaseHandle(press, event);
    return true;
}

TwoFingerGesture::Step HandleFrame::follow(const QList<QTouchEvent::TouchPoint>& points)
{
    const bool holdable = m_object.isVisible() && !m_object.isLocked();
    const TwoFingerGesture::Step step =
        hold().gesture.follow(points, m_object, holdable ? m_object.touchArea() : QPainterPath());
    letGoIfIdle();
    return step;
}

void HandleFrame::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(Qt::black, 1, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_object.rect());

    if (!m_object.isLocked()) {
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(m_object.rotateHandleRect(kDrawnSize));
        painter.drawEllipse(m_object.scaleHandleRect(kDrawnSize));
    }
    paintIcons(painter);
    painter.restore();
}

void HandleFrame::paintIcons(QPainter& painter) const
{
    if (m_object.isLocked())
        drawIcon(painter, m_object.lockIconRect(kDrawnSize), ":/UI/Icon/locked.png");
    else
        drawIcon(painter, m_object.menuHandleRect(kDrawnSize), ":/UI/Icon/itemMenu.png");
    if (!m_object.linker().isEmpty() && m_object.linkerTrigger() == LinkerTrigger::IconClick)
        drawIcon(painter, m_object.linkerIconRect(kDrawnSize), ":/UI/Icon/linker.png");
}

/*
 * Holds a line as a kind and two end points, and derives the path, the rectangle and the places of
 * handles and icons from them. setLine() moves the ends for callers and drags alike, and
 * buildPath() turns them into the outline. Dragging an end reports to the relay before the first
 * change and again on release.
 */
#include "elements/shapes/LineObject.h"

#include "elements/ObjectRelay.h"
#include "elements/geometry/PlaneGeometry.h"
#include "elements/shapes/FigureOutline.h"
#include "elements/shapes/HitBand.h"
#include "foundation/Geometry.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>

namespace {
constexpr HandleCode kFirstEnd = ownHandle(0);
constexpr HandleCode kSecondEnd = ownHandle(1);
constexpr double kIconGap = 5;
constexpr double kWingPenWidths = 5;
constexpr double kWingAngle = 30;

QRectF pointsRect(const QLineF& line)
{
    return normalizedRect(line.x1(), line.y1(), line.x2(), line.y2());
}
} // namespace

LineObject::LineObject(QGraphicsItem* parent) : BaseObject(ObjectType::Line, parent) {}

void LineObject::setLine(LineKind kind, const QPointF& p1, const QPointF& p2)
{
    const QLineF line(p1, p2);
    // A refused line leaves the old one in place, so an end dragged too far stays at its last
    // allowed position.
    if (!isAllowedRect(pointsRect(line)))
        return;
    prepareGeometryChange();
    m_kind = kind;
    m_line = line;
    // buildPath() reads m_kind and m_line, so both have to be set by now. The base setRect() is
    // named below because this class's own does nothing.
    m_outlinePath = buildPath();
    BaseObject::setRect(pointsRect(line));
}

void LineObject::setEndPoint(const QPointF& point)
{
    setLine(m_kind, m_line.p1(), point);
}

void LineObject::setPenWidth(double width)
{
    BaseObject::setPenWidth(width);
    m_outlinePath = buildPath(); // an arrow's head grows with the pen
}

QPainterPath LineObject::buildPath() const
{
    const QPointF p1 = m_line.p1();
    const QPointF p2 = m_line.p2();
    const bool rightwards = p2.x() > p1.x();
    const bool downwards = p2.y() > p1.y();
    // Where the line turns: rightwards and downwards it runs across first, otherwise up or down
    // first. From (0, 0) to (100, 50) the corner is (100, 0); from (0, 50) to (100, 0) it is (0,
    // 0). On a level or upright line it falls on an end.
    const QPointF corner =
        rightwards && downwards ? QPointF(p2.x(), p1.y()) : QPointF(p1.x(), p2.y());
    const double middle = m_line.center().x();

    switch (m_kind) {
    case LineKind::Straight:
        return pathThrough({p1, p2}, false);
    case LineKind::Arrow: {
        // The head is measured in pen widths: a pen of 4 passes on 20.
        const auto wings = arrowHead(p1, p2, kWingPenWidths * m_penWidth, kWingAngle);
        QPainterPath path = pathThrough({p1, p2}, false);
        path.addPath(pathThrough({wings[0], p2, wings[1]}, false));
        return path;
    }
    case LineKind::Curved: {
        QPainterPath path(p1);
        path.quadTo(corner, p2);
        return path;
    }
    case LineKind::Elbow:
        return pathThrough({p1, corner, p2}, false);
    case LineKind::ThreeSegment:
        // From (0, 0) to (100, 60) this goes by (50, 0) and (50, 60); the two-segment kind leaves
        // (50, 0) straight for the end.
        return pathThrough({p1, {middle, p1.y()}, {middle, p2.y()}, p2}, false);
    case LineKind::TwoSegment:
        return pathThrough({p1, {middle, p1.y()}, p2}, false);
    }
    return {};
}

BaseObject::Restorer LineObject::snapshot()
{
    return [this, restoreBase = BaseObject::snapshot(), state = std::tuple(m_kind, m_line)] {
        restoreBase();
        std::tie(m_kind, m_line) = state;
    };
}

void LineObject::save(RecordWriter& out) const
{
    BaseObject::save(out);
    out << m_kind << m_line;
}

void LineObject::load(RecordReader& in)
{
    BaseObject::load(in);
    in >> m_kind >> m_line;
    // Holds a stored line to the rule that setLine() applies.
    in.require(isAllowedRect(pointsRect(m_line)));
}

QRectF LineObject::squareAt(const QPointF& centre, int size) const
{
    const int side = handleSide(size);
    const int half = side / 2;
    return {centre - QPointF(half, half), QSizeF(side, side)};
}

QRectF LineObject::menuHandleRect(int size) const
{
    // With a side of 40 the square moves 45 to the right, which leaves a gap of 5 beside the end's
    // own square.
    const int halves = handleSide(size) / 2 * 2; // the two halves of the square beside it
    return squareAt(m_line.p2(), size).translated(halves + kIconGap, 0);
}

QRectF LineObject::linkerIconRect(int size) const
{
    return squareAt(m_line.p2(), size).translated(-handleSide(size) - kIconGap, 0);
}

QRectF LineObject::lockIconRect(int size) const
{
    return squareAt(QPoint(int(m_rect.center().x()), int(m_rect.center().y())), size);
}

QPainterPath LineObject::buildHandlePath(int handleSize) const
{
    QPainterPath path;
    path.addEllipse(squareAt(m_line.p1(), handleSize));
    path.addEllipse(squareAt(m_line.p2(), handleSize));
    path.addEllipse(menuHandleRect(handleSize));
    // On a short line the circles overlap, and with the odd-even rule the shared part would be a
    // hole.
    path.setFillRule(Qt::WindingFill);
    return path;
}

HandleCode LineObject::hitHandle(const QPointF& point) const
{
    if (isLocked())
        return BaseObject::hitHandle(point);
    // The order decides where areas overlap: on a short line the first end wins over the second. A
    // point in none of them counts as the body; whether it is near the line is not tested here.
    if (squareAt(m_line.p1(), kTouchedHandleSize).contains(point))
        return kFirstEnd;
    if (squareAt(m_line.p2(), kTouchedHandleSize).contains(point))
        return kSecondEnd;
    if (menuHandleRect(kTouchedHandleSize).contains(point))
        return HandleCode::Menu;
    return isOnLinkIcon(point) ? HandleCode::LinkIcon : HandleCode::Body;
}

bool LineObject::dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to)
{
    if (!press.isOnOwnHandle())
        return BaseObject::dragHandle(press, from, to);
    // The relay has to hear of the change while the old line is still in place, and not again at
    // later steps, which come with press.dragged set.
    if (!press.dragged)
        report(&ObjectRelay::aboutToChange, this);
    if (press.code == kFirstEnd)
        setLine(m_kind, to, m_line.p2());
    else
        setEndPoint(to);
    return true;
}

void LineObject::releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event)
{
    // An end that was pressed without a drag has announced no change, so it reports none here
    // either.
    if (!press.isOnOwnHandle())
        BaseObject::releaseHandle(press, event);
    else if (press.dragged)
        report(&ObjectRelay::contentChanged, this);
}

QRectF LineObject::contentBounds() const
{
    // The band in which a thin line is hit reaches further than its pen; only a pen wider than 22
    // sets the margin itself.
    const QRectF bounds = grown(m_outlinePath.boundingRect(), std::max(kHitBandReach, m_penWidth));
    if (!isSelected())
        return bounds;
    return bounds | menuHandleRect(kTouchedHandleSize) | linkerIconRect(kTouchedHandleSize);
}

QPainterPath LineObject::touchArea() const
{
    return hitBand(m_outlinePath);
}

QPainterPath LineObject::shape() const
{
    if (!isSelected())
        return hitBand(m_outlinePath);
    // The icons may lie off the line: a connector's lock is in the middle of its rectangle.
    QPainterPath handles = handlePath();
    handles.setFillRule(Qt::WindingFill);
    if (isLocked())
        handles.addRect(lockIconRect(kDrawnHandleSize));
    if (!linker().isEmpty())
        handles.addRect(linkerIconRect(kDrawnHandleSize));
    return hitBand(m_outlinePath).united(handles);
}

void LineObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen = roundPen();
    applyLineStyle(pen);
    painter->strokePath(m_outlinePath, pen);
    if (isSelected()) {
        paintIcons(*painter);
        // The ends get handles only while hitHandle() lets them be dragged.
        if (!isLocked()) {
            pen.setWidth(1);
            painter->setPen(pen);
            painter->setBrush(Qt::white);
            painter->drawEllipse(squareAt(m_line.p1(), kDrawnHandleSize));
            painter->drawEllipse(squareAt(m_line.p2(), kDrawnHandleSize));
        }
    }
    painter->restore();
}

/*
 * Carries a teaching tool through saving, dragging and staying within reach. A left press asks
 * hitTest what was taken hold of and keeps the answer as a Grab; moves feed it steps, and the
 * release ends it and reports a change if geometry or transform differ from those at the press. A
 * step that takes a handle out of the reach given by setReach is undone, and placeInReach finds
 * subclasses a spot for their handles within it.
 */
#include "pages/tools/BaseTool.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QGraphicsSceneMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 10;
} // namespace

bool ToolReach::reaches(const QPointF& point) const
{
    return screen.isEmpty() || (screen.contains(point) && !covered.contains(point.toPoint()));
}

bool ToolReach::reaches(const QRectF& rect) const
{
    // A rectangle may touch a cover, or overlap it by less than a pixel. For a cover over pixels 0
    // to 99, one starting at 99.5 aligns to 99, shrinks to 100 and is clear.
    return screen.isEmpty()
           || (screen.contains(rect)
               && !covered.intersects(rect.toAlignedRect().adjusted(1, 1, -1, -1)));
}

BaseTool::BaseTool(ToolType type) : QGraphicsWidget(nullptr, Qt::FramelessWindowHint), m_type(type)
{
    setMaximumSize(kMaxExtent, kMaxExtent);
}

void BaseTool::save(RecordWriter& out) const
{
    out << m_type << m_shapePath << transform();
}

void BaseTool::load(RecordReader& in)
{
    in.require(in.read<ToolType>() == m_type);
    // Only kept, to be written again: a tool that can be seen builds its own.
    const auto outline = in.read<QPainterPath>();
    if (m_type == ToolType::Base)
        m_shapePath = outline;
    const auto stored = in.read<QTransform>();
    setTransform(isUsable(stored) ? stored : QTransform());
}

void BaseTool::setReach(const ToolReach& reach)
{
    // Stored first, since reachChanged may lay the handles out by it.
    m_reach = reach;
    reachChanged();
    update();
}

std::optional<QRectF> BaseTool::placeInReach(const QRectF& wanted, const QRectF& within,
                                             const QList<QRectF>& taken) const
{
    const QRectF room =
        m_reach.screen.isEmpty() ? within : within & mapRectFromScene(m_reach.screen);
    const auto fitted = [&room](QRectF rect) {
        // The inner max keeps the upper bound from falling below the lower, which std::clamp
        // forbids. In a room from 0 to 100, a rectangle 120 wide goes to 0, and isClear then
        // refuses it.
        rect.moveLeft(std::clamp(rect.left(), room.left(),
                                 std::max(room.left(), room.right() - rect.width())));
        rect.moveTop(std::clamp(rect.top(), room.top(),
                                std::max(room.top(), room.bottom() - rect.height())));
        return rect;
    };
    QList<QRectF> obstacles = taken;
    for (const QRect& cover : m_reach.covered)
        obstacles << mapRectFromScene(QRectF(cover));
    // Where it fits, and beside each obstacle; the nearest of those that are clear.
    const QRectF start = fitted(wanted);
    QList<QRectF> places{start};
    for (const QRectF& over : qAsConst(obstacles)) {
        // Puts one edge against the obstacle's opposite one: a start from 80 to 120 and an
        // obstacle from 100 to 200 give 60 to 100 and 200 to 240. No candidate steps along both
        // axes.
        places << fitted(start.translated(over.left() - start.right(), 0))
               << fitted(start.translated(over.right() - start.left(), 0))
               << fitted(start.translated(0, over.top() - start.bottom()))
               << fitted(start.translated(0, over.bottom() - start.top()));
    }
    const auto isClear = [&](const QRectF& place) {
        const QRectF inner = place.adjusted(1, 1, -1, -1);
        return room.contains(place) && m_reach.reaches(mapRectToScene(place))
               && std::none_of(taken.begin(), taken.end(),
                               [&inner](const QRectF& other) { return other.intersects(inner); });
    };
    const auto distance = [&wanted](const QRectF& place) {
        const QPointF step = place.center() - wanted.center();
        return std::hypot(step.x(), step.y());
    };
    std::optional<QRectF> best;
    for (const QRectF& place : qAsConst(places)) {
        if (isClear(place) && (!best || distance(place) < distance(*best)))
            best = place;
    }
    return best;
}

BaseTool::Grab BaseTool::hitTest(const QPointF&)
{
    return {[this](const Step& step) {
        // pos() is in the parent's coordinates, so the step is mapped there: on a tool turned by
        // 90 degrees, a step along its own x moves it along the page's y.
        setPos(pos() + mapToParent(step.pos) - mapToParent(step.lastPos));
    }};
}

void BaseTool::setOutline(const QPainterPath& outline, const QRectF& overhang)
{
    prepareGeometryChange();
    m_shapePath = outline;
    m_bounds = withPenMargin(outline.boundingRect() | overhang);
    update();
}

bool BaseTool::isUsable(const QTransform& transform)
{
    // The first two tests limit the length of each axis, the third the area: 0.1 by 0.3 gives
    // 0.03, below 0.04, and is refused, while 0.1 by 1 passes. A NaN scale fails its comparison
    // and is refused too.
    return std::hypot(transform.m11(), transform.m12()) <= kMaxScale
           && std::hypot(transform.m21(), transform.m22()) <= kMaxScale
           && std::abs(transform.determinant()) >= kMinScale * kMinScale;
}

void BaseTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_lastScenePos = event->scenePos();
    m_geometryAtPress = geometry();
    m_transformAtPress = transform();
    m_grab = hitTest(event->pos());
}

void BaseTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_grab.move || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const auto reachable = [this] {
        QList<bool> each;
        for (const QPointF& handle : handles())
            each << m_reach.reaches(mapToScene(handle));
        return each;
    };
    const QList<bool> before = reachable();
    const QRectF geometryBefore = geometry();
    const QTransform transformBefore = transform();
    m_grab.move(stepTo(*event));
    const QList<bool> after = reachable();
    // A step that would take a grip or the close button off the screen, or under the tool bar,
    // is not taken: the tool stops there, as at a wall.
    for (int i = 0; i < std::min(before.size(), after.size()); ++i) {
        // Only a handle that was reachable can stop the step, so a tool with one already out of
        // reach can still be dragged back.
        if (before[i] && !after[i]) {
            setTransform(transformBefore);
            setGeometry(geometryBefore);
            return;
        }
    }
}

void BaseTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const Grab grab = std::exchange(m_grab, {});
    if (grab.move && (geometry() != m_geometryAtPress || transform() != m_transformAtPress))
        emit changed();
    if (grab.release)
        grab.release(stepTo(*event));
}

BaseTool::Step BaseTool::stepTo(const QGraphicsSceneMouseEvent& event)
{
    // Kept in scene coordinates, because a move may shift or turn the item and make a stored item
    // position stale.
    const QPointF last = std::exchange(m_lastScenePos, event.scenePos());
    return {mapFromScene(event.scenePos()), mapFromScene(last), event.screenPos()};
}

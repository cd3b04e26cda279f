#include "pages/tools/BaseTool.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {
constexpr double kMinScale = 0.2;
constexpr double kMaxScale = 10;
} // namespace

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

BaseTool::Grab BaseTool::hitTest(const QPointF&)
{
    return {[this](const Step& step) {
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
    if (m_grab.move && event->buttons().testFlag(Qt::LeftButton))
        m_grab.move(stepTo(*event));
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
    const QPointF last = std::exchange(m_lastScenePos, event.scenePos());
    return {mapFromScene(event.scenePos()), mapFromScene(last), event.screenPos()};
}

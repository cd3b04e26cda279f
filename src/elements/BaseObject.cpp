#include "elements/BaseObject.h"

#include "foundation/Desktop.h"
#include "foundation/Geometry.h"
#include "foundation/Ids.h"
#include "foundation/records/FileVersion.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kIconInset = 5;
constexpr double kHandleRoom = 30;

// Editing stays within the limits that reading enforces, so that what is saved opens again.
constexpr double kMaxScale = 1e4;
constexpr double kMaxExtent = 1e8;
constexpr double kMaxPenWidth = 1000;

bool isAllowedScale(double scale)
{
    return scale >= 1 / kMaxScale && scale <= kMaxScale;
}

bool isWithin(double limit, std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(),
                       [limit](double v) { return std::abs(v) <= limit; });
}

bool isAllowedPlace(const QRectF& rect, const QTransform& transform, const QPointF& pos)
{
    const QRectF shown = transform.mapRect(rect).translated(pos);
    return isWithin(kMaxExtent, {rect.left(), rect.top(), rect.right(), rect.bottom(), shown.left(),
                                 shown.top(), shown.right(), shown.bottom()})
           && isWithin(RecordReader::kMaxCoordinate,
                       {transform.m11(), transform.m12(), transform.m21(), transform.m22(),
                        transform.dx(), transform.dy(), pos.x(), pos.y()});
}

// Steps and their undoing leave rounding errors, and a thin line that lay on a whole pixel would
// then be drawn on the one beside it.
double settled(double value)
{
    return std::abs(value - std::round(value)) < 1e-9 ? std::round(value) + 0.0 : value;
}

QRectF wholeSquare(double x, double y, int side)
{
    return {std::trunc(x), std::trunc(y), double(side), double(side)};
}

void drawIcon(QPainter& painter, const QRectF& square, const char* resource)
{
    painter.drawPixmap(square.toRect(), QPixmap(resource)); // Qt caches loaded pixmaps
}
} // namespace

BaseObject::BaseObject(ObjectType type, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_rect(desktopRect()), m_stamp(fileVersion()), m_type(type),
      m_id(newObjectId())
{
}

void BaseObject::renewId()
{
    m_id = newObjectId();
}

bool BaseObject::isAllowedRect(const QRectF& rect) const
{
    return isAllowedPlace(rect, transform(), pos());
}

void BaseObject::setRect(const QRectF& rect)
{
    if (!isAllowedRect(rect))
        return;
    prepareGeometryChange();
    m_rect = rect;
    m_handlePath = buildHandlePath(kDrawnHandleSize);
    update();
}

void BaseObject::setPlacement(const Placement& placement)
{
    if (!isAllowedScale(placement.handleScale)
        || !isAllowedPlace(m_rect, placement.transform, placement.pos))
        return;
    setPos(placement.pos);
    setTransform(placement.transform);
    if (placement.handleScale == m_handleScale)
        return;
    prepareGeometryChange();
    m_handleScale = placement.handleScale;
    m_handlePath = buildHandlePath(m_handleScale == 1 ? kDrawnHandleSize : kTouchedHandleSize);
}

void BaseObject::moveBy(double dx, double dy)
{
    const QPointF target = pos() + QPointF(dx, dy);
    if (isAllowedPlace(m_rect, transform(), target))
        setPos(settled(target.x()), settled(target.y()));
}

void BaseObject::scaleBy(double sx, double sy)
{
    scaleAtPoint(m_rect.topLeft(), sx, sy);
}

void BaseObject::scaleAtPoint(const QPointF& centre, double sx, double sy)
{
    if ((sx == 1 && sy == 1) || !isAllowedScale(m_handleScale * sx) || !isAllowedScale(sy))
        return;
    if (!applyTransform(transform()
                            .translate(centre.x(), centre.y())
                            .scale(sx, sy)
                            .translate(-centre.x(), -centre.y())))
        return;
    prepareGeometryChange();
    m_handleScale *= sx;
    m_handlePath = buildHandlePath(kTouchedHandleSize);
}

void BaseObject::rotateBy(double angle)
{
    rotateAtPoint(m_rect.center(), angle);
}

void BaseObject::rotateAtPoint(const QPointF& centre, double angle)
{
    if (angle != 0 && std::isfinite(angle))
        applyTransform(transform()
                           .translate(centre.x(), centre.y())
                           .rotate(angle)
                           .translate(-centre.x(), -centre.y()));
}

bool BaseObject::applyTransform(const QTransform& transform)
{
    if (!isAllowedPlace(m_rect, transform, pos()))
        return false;
    setTransform({settled(transform.m11()), settled(transform.m12()), settled(transform.m21()),
                  settled(transform.m22()), settled(transform.dx()), settled(transform.dy())});
    return true;
}

void BaseObject::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void BaseObject::setPenWidth(double width)
{
    prepareGeometryChange();
    m_penWidth = std::clamp(width, 0.0, kMaxPenWidth);
    update();
}

void BaseObject::setLineStyle(LineStyle style)
{
    m_lineStyle = style;
    update();
}

void BaseObject::setTransparence(double transparence)
{
    m_transparence = transparence;
    m_color.setAlpha(int(std::clamp(transparence, 0.0, 1.0) * 255));
    update();
}

void BaseObject::applyLineStyle(QPen& pen) const
{
    constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
    if (const auto index = size_t(m_lineStyle); index < std::size(kStyles))
        pen.setStyle(kStyles[index]);
}

QPen BaseObject::roundPen() const
{
    return {m_color, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void BaseObject::setLocked(bool locked)
{
    m_locked = locked;
    update();
}

void BaseObject::setLinker(const QString& linker, FileOrigin origin)
{
    m_linker = EmbeddedFile(linker, origin);
    update();
}

void BaseObject::changeContent(const std::function<void()>& change)
{
    emit aboutToChange(this);
    change();
    update();
    emit contentChanged(this);
}

void BaseObject::eraseAt(const QRectF&) {}

void BaseObject::restoreAt(const QRectF&) {}

BaseObject::Restorer BaseObject::snapshot()
{
    return [this, geometry = std::tuple(m_rect, m_outlinePath, m_handlePath, m_handleScale),
            look = std::tuple(m_color, m_penWidth, m_lineStyle, m_transparence, m_locked, m_linker),
            pos = pos(), transform = transform(), visible = isVisible()] {
        prepareGeometryChange();
        std::tie(m_rect, m_outlinePath, m_handlePath, m_handleScale) = geometry;
        std::tie(m_color, m_penWidth, m_lineStyle, m_transparence, m_locked, m_linker) = look;
        setPos(pos);
        setTransform(transform);
        setVisible(visible);
        update();
    };
}

void BaseObject::save(RecordWriter& out) const
{
    out << m_stamp << m_rect << m_color << m_type << m_id << m_penWidth << m_lineStyle
        << m_transparence << m_locked << m_handleScale << transform() << m_outlinePath
        << m_handlePath << m_linkerType << m_linkerTrigger << linker() << pos();
    m_linker.write(out);
}

void BaseObject::load(RecordReader& in)
{
    prepareGeometryChange();
    ObjectType type{};
    double handleScale = 0;
    QTransform transform;
    QString linker;
    QPointF pos;
    in >> m_stamp >> m_rect >> m_color >> type >> m_id >> m_penWidth >> m_lineStyle
        >> m_transparence >> m_locked >> handleScale >> transform >> m_outlinePath >> m_handlePath
        >> m_linkerType >> m_linkerTrigger >> linker >> pos;
    m_linker = EmbeddedFile(linker, FileOrigin::Record);
    m_linker.read(in);

    // The type decides which class reads the record back, so it may only name this class.
    in.require(type == m_type || (type == ObjectType::TwoPenCurve && m_type == ObjectType::Curve));
    in.require(m_penWidth >= 0 && m_penWidth <= kMaxPenWidth);
    if (!in.require(isAllowedScale(handleScale) && isAllowedPlace(m_rect, transform, pos)))
        return;
    m_type = type;
    m_handleScale = handleScale;
    setPos(pos);
    setTransform(transform);
}

QRectF BaseObject::rotateHandleRect(int size) const
{
    const int side = handleSide(size);
    const int half = side / 2;
    return wholeSquare(m_rect.center().x() - half, m_rect.top() - kIconInset / m_handleScale - side,
                       side);
}

QRectF BaseObject::scaleHandleRect(int size) const
{
    const int half = handleSide(size) / 2;
    return wholeSquare(m_rect.right() - half, m_rect.bottom() - half, handleSide(size));
}

QRectF BaseObject::menuHandleRect(int size) const
{
    const int half = handleSide(size) / 2;
    return wholeSquare(m_rect.right() - half, m_rect.top() - half, handleSide(size));
}

QRectF BaseObject::linkerIconRect(int size) const
{
    const int side = handleSide(size);
    return wholeSquare(m_rect.left() + kIconInset, m_rect.bottom() - side - kIconInset, side);
}

QRectF BaseObject::lockIconRect(int size) const
{
    const int side = handleSide(size);
    return wholeSquare(m_rect.right() - side - kIconInset, m_rect.top() + kIconInset, side);
}

QPainterPath BaseObject::buildHandlePath(int handleSize) const
{
    QPainterPath path;
    path.addRect(m_rect);
    path.addRect(menuHandleRect(handleSize));
    path.addEllipse(rotateHandleRect(handleSize));
    path.addEllipse(scaleHandleRect(handleSize));
    path.setFillRule(Qt::WindingFill);
    return path;
}

bool BaseObject::isOnLinkIcon(const QPointF& point) const
{
    return !linker().isEmpty() && linkerIconRect(kTouchedHandleSize).contains(point);
}

HandleCode BaseObject::hitHandle(const QPointF& point) const
{
    if (m_locked) {
        if (lockIconRect(kTouchedHandleSize).contains(point))
            return HandleCode::LockIcon;
        return isOnLinkIcon(point) ? HandleCode::LinkIcon : HandleCode::None;
    }
    if (rotateHandleRect(kTouchedHandleSize).contains(point))
        return HandleCode::Rotate;
    if (menuHandleRect(kTouchedHandleSize).contains(point))
        return HandleCode::Menu;
    if (scaleHandleRect(kTouchedHandleSize).contains(point))
        return HandleCode::Scale;
    return isOnLinkIcon(point) ? HandleCode::LinkIcon : HandleCode::Body;
}

void BaseObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_press = HandlePress{hitHandle(event->pos()), event->scenePos()};
}

void BaseObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_press && event->pos() != event->lastPos()
        && dragHandle(*m_press, event->lastPos(), event->pos()))
        m_press->dragged = true;
}

void BaseObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return;
    const HandlePress press = *m_press;
    m_press.reset();
    if (isSelected() || !press.isClick(event->scenePos()) || !selectsOnClick(press.code)) {
        releaseHandle(press, *event);
        return;
    }
    // A click that slipped has made steps, which must not end up in the next edit.
    if (press.dragged)
        releaseHandle(press, *event);
    setSelected(true);
    emit selectedChange();
}

void BaseObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !linker().isEmpty()
        && m_linkerTrigger == LinkerTrigger::DoubleClick)
        emit openLinker(m_linkerType, linker());
}

bool BaseObject::dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to)
{
    switch (press.code) {
    case HandleCode::Rotate:
        emit rotateEx(this, QLineF(to, m_rect.center()).angleTo({from, m_rect.center()}), false);
        return true;
    case HandleCode::Scale: {
        const double before = QLineF(m_rect.topLeft(), from).length();
        const double after = QLineF(m_rect.topLeft(), to).length();
        if (before == 0 || after == 0)
            return false;
        emit scaleEx(this, after / before, after / before, false);
        return true;
    }
    case HandleCode::Body: {
        const QPointF shift = transform().map(to) - transform().map(from);
        emit moveEx(this, shift.x(), shift.y(), false);
        return true;
    }
    default:
        return false;
    }
}

void BaseObject::releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event)
{
    switch (press.code) {
    case HandleCode::Rotate:
        emit rotateEx(this, 0, true);
        break;
    case HandleCode::Scale:
        emit scaleEx(this, 1, 1, true);
        break;
    case HandleCode::Body:
        emit moveEx(this, 0, 0, true);
        break;
    case HandleCode::Menu:
        emit popMenu(this, event.screenPos());
        break;
    case HandleCode::LockIcon:
        changeContent([this] { setLocked(false); });
        break;
    case HandleCode::LinkIcon:
        emit openLinker(m_linkerType, linker());
        break;
    default:
        break;
    }
}

void BaseObject::touchGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    const bool holdable = isVisible() && !m_locked;
    const auto step = m_gesture.follow(points, *this, holdable ? touchArea() : QPainterPath());
    if (step.shift)
        emit moveEx(this, step.shift->x(), step.shift->y(), false);
    const QPointF centre = mapFromScene(step.centre);
    if (step.ratio)
        emit scaleAt(this, centre, *step.ratio, *step.ratio, false);
    if (step.angle)
        emit rotateAt(this, centre, *step.angle, false);
    if (step.ended) {
        emit scaleAt(this, {}, 1, 1, true);
        emit rotateAt(this, {}, 0, true);
    }
}

QRectF BaseObject::handleBounds() const
{
    return grown(m_rect, kHandleRoom / m_handleScale + kIconInset + 1);
}

QRectF BaseObject::contentBounds() const
{
    return handleBounds();
}

QRectF BaseObject::boundingRect() const
{
    return isSelected() ? contentBounds().united(handleBounds()) : contentBounds();
}

QPainterPath BaseObject::shape() const
{
    return m_handlePath;
}

QVariant BaseObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange)
        prepareGeometryChange();
    return QGraphicsObject::itemChange(change, value);
}

void BaseObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!isSelected())
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(Qt::black, 1, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);

    if (!m_locked) {
        pen.setStyle(Qt::SolidLine);
        painter->setPen(pen);
        painter->setBrush(Qt::white);
        painter->drawEllipse(rotateHandleRect(kDrawnHandleSize));
        painter->drawEllipse(scaleHandleRect(kDrawnHandleSize));
    }
    paintIcons(*painter);
    painter->restore();
}

void BaseObject::paintIcons(QPainter& painter) const
{
    if (m_locked)
        drawIcon(painter, lockIconRect(kDrawnHandleSize), ":/UI/Icon/locked.png");
    else
        drawIcon(painter, menuHandleRect(kDrawnHandleSize), ":/UI/Icon/itemMenu.png");
    if (!linker().isEmpty() && m_linkerTrigger == LinkerTrigger::IconClick)
        drawIcon(painter, linkerIconRect(kDrawnHandleSize), ":/UI/Icon/linker.png");
}

QRectF unitedSceneRect(const ObjectList& objects)
{
    // Not QRectF::united(), which passes over rectangles of no size.
    QPolygonF corners;
    for (const BaseObject* object : objects) {
        const QRectF rect = object->sceneRect();
        corners << rect.topLeft() << rect.bottomRight();
    }
    return corners.boundingRect();
}

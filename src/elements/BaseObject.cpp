#include "elements/BaseObject.h"

#include "foundation/Desktop.h"
#include "foundation/Ids.h"
#include "foundation/records/FileVersion.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDrawnHandleSize = 20;
constexpr int kTouchedHandleSize = 24;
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

QRectF wholeSquare(double x, double y, int side)
{
    return {std::trunc(x), std::trunc(y), double(side), double(side)};
}

void drawIcon(QPainter* painter, const QRectF& square, const char* resource)
{
    painter->drawPixmap(square.toRect(), QPixmap(resource)); // Qt caches loaded pixmaps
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

void BaseObject::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
    rebuildHandlePath(kDrawnHandleSize);
    update();
}

void BaseObject::moveBy(double dx, double dy)
{
    const QPointF target = pos() + QPointF(dx, dy);
    if (isAllowedPlace(m_rect, transform(), target))
        setPos(target);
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
    rebuildHandlePath(kTouchedHandleSize);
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
    setTransform(transform);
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
    registerId(m_id);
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

void BaseObject::rebuildHandlePath(int handleSize)
{
    m_handlePath = QPainterPath();
    m_handlePath.addRect(m_rect);
    m_handlePath.addRect(menuHandleRect(handleSize));
    m_handlePath.addEllipse(rotateHandleRect(handleSize));
    m_handlePath.addEllipse(scaleHandleRect(handleSize));
    m_handlePath.setFillRule(Qt::WindingFill);
}

QRectF BaseObject::handleBounds() const
{
    const double margin = kHandleRoom / m_handleScale + kIconInset + 1;
    return m_rect.normalized().adjusted(-margin, -margin, margin, margin);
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

    if (m_locked) {
        drawIcon(painter, lockIconRect(kDrawnHandleSize), ":/UI/Icon/locked.png");
    } else {
        drawIcon(painter, menuHandleRect(kDrawnHandleSize), ":/UI/Icon/itemMenu.png");
        pen.setStyle(Qt::SolidLine);
        painter->setPen(pen);
        painter->setBrush(Qt::white);
        painter->drawEllipse(rotateHandleRect(kDrawnHandleSize));
        painter->drawEllipse(scaleHandleRect(kDrawnHandleSize));
    }
    if (!linker().isEmpty() && m_linkerTrigger == LinkerTrigger::IconClick)
        drawIcon(painter, linkerIconRect(kDrawnHandleSize), ":/UI/Icon/linker.png");
    painter->restore();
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

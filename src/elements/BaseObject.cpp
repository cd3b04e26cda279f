/*
 * Holds what the board's objects share: rectangle, placement, look, link and lock, along with
 * saving, loading and snapshots to go back to. The methods that change geometry refuse values
 * beyond the limits that loading checks. Mouse and touch input is worked out by m_frame, and the
 * resulting steps are reported to the relay instead of being applied here. The handles' path is
 * either kept or, when m_handleSize isn't 0, built from that size on request.
 */
#include "elements/BaseObject.h"

#include "elements/ObjectRelay.h"

#include "foundation/Desktop.h"
#include "foundation/Ids.h"
#include "foundation/records/FileVersion.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/records/StoredPath.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Editing stays within the limits that reading enforces, so that what is saved opens again.
constexpr double kMaxScale = 1e4;
constexpr double kMaxExtent = 1e8;
constexpr double kMaxPenWidth = 1000;

// Allows 0.0001 to 10000. Zero, negative numbers and NaN fail the comparisons as well.
bool isAllowedScale(double scale)
{
    return scale >= 1 / kMaxScale && scale <= kMaxScale;
}

// NaN and infinity fail the comparison too, so they are refused like any value past the limit.
bool isWithin(double limit, std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(),
                       [limit](double v) { return std::abs(v) <= limit; });
}

bool isAllowedPlace(const QRectF& rect, const QTransform& transform, const QPointF& pos)
{
    // Checked as shown as well as stored, because a modest rectangle can land far out: a right
    // edge at 20000, scaled by 10000, comes to 2e8, beyond the 1e8 allowed.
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
    // 2.9999999999 becomes 3, while 2.999 stays. Adding 0.0 turns a negative zero into a plain
    // one.
    return std::abs(value - std::round(value)) < 1e-9 ? std::round(value) + 0.0 : value;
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
    // Has to come before m_rect changes, as the scene still needs the old bounds to clear and
    // index the item.
    prepareGeometryChange();
    m_rect = rect;
    setHandlePath(kDrawnHandleSize);
    update();
}

void BaseObject::setPlacement(const Placement& placement)
{
    // Everything is checked before anything is set, so a refused placement doesn't leave the
    // object half moved.
    if (!isAllowedScale(placement.handleScale)
        || !isAllowedPlace(m_rect, placement.transform, placement.pos))
        return;
    setPos(placement.pos);
    setTransform(placement.transform);
    if (placement.handleScale == m_handleScale)
        return;
    prepareGeometryChange();
    m_handleScale = placement.handleScale;
    // settleHandlePath() goes by the same rule when it picks the size to try first.
    setHandlePath(m_handleScale == 1 ? kDrawnHandleSize : kTouchedHandleSize);
}

void BaseObject::moveBy(double dx, double dy)
{
    // A target out of range is refused as a whole and not cut to the limit, so the object stays
    // where it is.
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
    // m_handleScale gathers the sx factors alone. At 5000 a further 1.5 passes with 7500, but a 3
    // would make 15000 and is refused.
    if ((sx == 1 && sy == 1) || !isAllowedScale(m_handleScale * sx) || !isAllowedScale(sy))
        return;
    // QTransform applies the step added last first, so a point is moved by -centre, scaled, moved
    // back and only then put through the old transform. The centre is therefore in the object's
    // own coordinates and stays in place: with the centre at 10 and a factor of 2, 15 goes to 20
    // and 10 stays 10.
    if (!applyTransform(transform()
                            .translate(centre.x(), centre.y())
                            .scale(sx, sy)
                            .translate(-centre.x(), -centre.y())))
        return;
    // Reached only when the transform was accepted, so the handle scale doesn't run ahead of it.
    prepareGeometryChange();
    m_handleScale *= sx;
    setHandlePath(kTouchedHandleSize);
}

void BaseObject::rotateBy(double angle)
{
    rotateAtPoint(m_rect.center(), angle);
}

void BaseObject::rotateAtPoint(const QPointF& centre, double angle)
{
    // The centre is in the object's own coordinates, as in scaleAtPoint(). An angle of NaN or
    // infinity would spoil the whole matrix.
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
    // A different width can change the bounds, so the scene is told before it is set.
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
    // Despite the name, 1 is opaque and 0 invisible; 0.5 gives an alpha of 127.
    m_color.setAlpha(int(std::clamp(transparence, 0.0, 1.0) * 255));
    update();
}

void BaseObject::applyLineStyle(QPen& pen) const
{
    constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
    // The style's value is the index, so the table must keep the enum's order. A value outside it
    // leaves the pen's style alone, and a negative one becomes a huge size_t and fails the same
    // test.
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

void BaseObject::setRelay(ObjectRelay* relay)
{
    m_relay = relay;
}

ObjectRelay* BaseObject::relay() const
{
    return m_relay.data();
}

void BaseObject::changeContent(const std::function<void()>& change)
{
    // Sent while the old state still stands, so a listener can record it before change() runs.
    report(&ObjectRelay::aboutToChange, this);
    change();
    update();
    report(&ObjectRelay::contentChanged, this);
}

void BaseObject::updateInPlace()
{
    if (scene() && isVisible())
        scene()->update(sceneBoundingRect());
}

void BaseObject::eraseAt(const QRectF&) {}

void BaseObject::restoreAt(const QRectF&) {}

BaseObject::Restorer BaseObject::snapshot()
{
    // The state is copied but the object is held by pointer, so the restorer must not outlive it.
    // Calling it leaves the copies as they are, so it can be used again.
    return [this,
            geometry = std::tuple(m_rect, m_outlinePath, m_handlePath, m_handleSize, m_handleScale),
            look = std::tuple(m_color, m_penWidth, m_lineStyle, m_transparence, m_locked, m_linker),
            pos = pos(), transform = transform(), visible = isVisible()] {
        prepareGeometryChange();
        std::tie(m_rect, m_outlinePath, m_handlePath, m_handleSize, m_handleScale) = geometry;
        std::tie(m_color, m_penWidth, m_lineStyle, m_transparence, m_locked, m_linker) = look;
        setPos(pos);
        setTransform(transform);
        setVisible(visible);
        update();
    };
}

void BaseObject::save(RecordWriter& out) const
{
    // loadKeepingOutline() reads these in the same order, so a field added here needs its place
    // there too. A m_handleSize of 0 means that m_handlePath holds the path; otherwise it is built
    // for the record.
    out << m_stamp << m_rect << m_color << m_type << m_id << m_penWidth << m_lineStyle
        << m_transparence << m_locked << m_handleScale
        << transform()
        // Paths that are made again are stored at once, not element by element.
        << storedOutline()
        << (m_handleSize != 0 ? StoredPath::ofBuiltPath(buildHandlePath(m_handleSize))
                              : StoredPath(m_handlePath))
        << m_linkerType << m_linkerTrigger << linker() << pos();
    m_linker.write(out);
}

void BaseObject::load(RecordReader& in)
{
    QByteArray outline;
    loadKeepingOutline(in, outline);
    m_outlinePath = RecordReader::pathOf(outline);
}

void BaseObject::loadKeepingOutline(RecordReader& in, QByteArray& outline)
{
    prepareGeometryChange();
    // Left empty, because the caller gets the outline's bytes and decides when to make a path of
    // them.
    m_outlinePath = QPainterPath();
    // These are kept in locals and applied only after the checks below.
    ObjectType type{};
    double handleScale = 0;
    QTransform transform;
    QString linker;
    QPointF pos;
    in >> m_stamp >> m_rect >> m_color >> type >> m_id >> m_penWidth >> m_lineStyle
        >> m_transparence >> m_locked >> handleScale >> transform;
    outline = in.readPathRecord();
    const QByteArray handles = in.readPathRecord();
    in >> m_linkerType >> m_linkerTrigger >> linker >> pos;
    m_handleSize = 0;
    m_linker = EmbeddedFile(linker, FileOrigin::Record);
    m_linker.read(in);

    // The type decides which class reads the record back, so it may only name this class.
    in.require(type == m_type || (type == ObjectType::TwoPenCurve && m_type == ObjectType::Curve));
    // A width of NaN fails both comparisons and is refused as well.
    in.require(m_penWidth >= 0 && m_penWidth <= kMaxPenWidth);
    if (!in.require(isAllowedScale(handleScale) && isAllowedPlace(m_rect, transform, pos)))
        return;
    // Differs from the old type in one case only: a Curve whose record says TwoPenCurve becomes
    // one.
    m_type = type;
    m_handleScale = handleScale;
    setPos(pos);
    // Setting even the identity would have each item keep a transform of its own.
    if (!transform.isIdentity() || !this->transform().isIdentity())
        setTransform(transform);
    settleHandlePath(handles);
}

QRectF BaseObject::rotateHandleRect(int size) const
{
    return m_frame.rotateSquare(size);
}

QRectF BaseObject::scaleHandleRect(int size) const
{
    return m_frame.scaleSquare(size);
}

QRectF BaseObject::menuHandleRect(int size) const
{
    return m_frame.menuSquare(size);
}

QRectF BaseObject::linkerIconRect(int size) const
{
    return m_frame.linkerSquare(size);
}

QRectF BaseObject::lockIconRect(int size) const
{
    return m_frame.lockSquare(size);
}

QPainterPath BaseObject::buildHandlePath(int handleSize) const
{
    return m_frame.path(handleSize);
}

void BaseObject::setHandlePath(int handleSize)
{
    // Keeps one form or the other. On demand, only the size is stored and handlePath() builds the
    // path; otherwise the path is built now, and size 0 says so. After a change of the rectangle
    // this has to run again for a kept path to follow it.
    m_handleSize = m_handlesOnDemand ? handleSize : 0;
    m_handlePath = m_handlesOnDemand ? QPainterPath() : buildHandlePath(handleSize);
}

QPainterPath BaseObject::handlePath() const
{
    return m_handleSize != 0 ? buildHandlePath(m_handleSize) : m_handlePath;
}

void BaseObject::settleHandlePath(const QByteArray& record)
{
    // Compared as stored: QPainterPath's own comparison lets small differences pass. A sound
    // record is what its path would store, and the frame's rectangles and ellipses are stored as
    // ofBuiltPath() stores them.
    const bool usual = m_handleScale == 1;
    // The scale only suggests a size, so both are tried: setRect() goes back to the drawn size on
    // a scaled object too.
    for (int size : {usual ? kDrawnHandleSize : kTouchedHandleSize,
                     usual ? kTouchedHandleSize : kDrawnHandleSize}) {
        if (m_handlesOnDemand && !record.isEmpty()
            && StoredPath::ofBuiltPath(buildHandlePath(size)).bytes() == record) {
            m_handleSize = size;
            m_handlePath = QPainterPath();
            return;
        }
    }
    // Matches neither size or may not be built on demand, so it is kept as recorded, with
    // m_handleSize still 0 from loadKeepingOutline().
    m_handlePath = RecordReader::pathOf(record);
}

bool BaseObject::isOnLinkIcon(const QPointF& point) const
{
    return m_frame.isOnLinkIcon(point);
}

HandleCode BaseObject::hitHandle(const QPointF& point) const
{
    return m_frame.hit(point);
}

void BaseObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_frame.press(*event);
}

void BaseObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_frame.move(*event);
}

void BaseObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_frame.release(*event))
        return;
    setSelected(true);
    report(&ObjectRelay::selectedChange);
}

void BaseObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !linker().isEmpty()
        && m_linkerTrigger == LinkerTrigger::DoubleClick)
        report(&ObjectRelay::openLinker, m_linkerType, linker());
}

// Reports one step of a drag, with both points in the object's coordinates. The last argument,
// false, marks it as unfinished; releaseHandle() sends the closing true. Returns false when there
// was nothing to report.
bool BaseObject::dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to)
{
    switch (press.code) {
    case HandleCode::Rotate:
        // angleTo() counts counter-clockwise but QTransform turns clockwise on the screen, so the
        // angle runs from the new point back to the old. A drag from the right of the centre to
        // below it gives 180 - 90 = 90, a quarter turn clockwise.
        report(&ObjectRelay::rotateEx, this,
               QLineF(to, m_rect.center()).angleTo({from, m_rect.center()}), false);
        return true;
    case HandleCode::Scale: {
        // Measured from the top left corner, the point that scaleBy() keeps in place. Going from
        // 100 to 150 away gives 1.5 in both directions, so the proportions stay.
        const double before = QLineF(m_rect.topLeft(), from).length();
        const double after = QLineF(m_rect.topLeft(), to).length();
        // The first would divide by zero, and the second would shrink the object to nothing.
        if (before == 0 || after == 0)
            return false;
        report(&ObjectRelay::scaleEx, this, after / before, after / before, false);
        return true;
    }
    case HandleCode::Body: {
        // Position counts in the parent's coordinates, so both points are mapped first: in an
        // object scaled by 2, a drag over 10 of its own units moves it by 20.
        const QPointF shift = transform().map(to) - transform().map(from);
        report(&ObjectRelay::moveEx, this, shift.x(), shift.y(), false);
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
        // An angle of 0, like the factor 1 and the shift 0 below, changes nothing; the call only
        // says that the drag is over.
        report(&ObjectRelay::rotateEx, this, 0, true);
        break;
    case HandleCode::Scale:
        report(&ObjectRelay::scaleEx, this, 1, 1, true);
        break;
    case HandleCode::Body:
        report(&ObjectRelay::moveEx, this, 0, 0, true);
        break;
    case HandleCode::Menu:
        report(&ObjectRelay::popMenu, this, event.screenPos());
        break;
    case HandleCode::LockIcon:
        // Goes through changeContent(), so the relay hears of the unlocking before and after.
        changeContent([this] { setLocked(false); });
        break;
    case HandleCode::LinkIcon:
        // The icon opens the link whatever m_linkerTrigger says; only the double click asks for
        // it.
        report(&ObjectRelay::openLinker, m_linkerType, linker());
        break;
    default:
        break;
    }
}

void BaseObject::touchGesture(const QList<QTouchEvent::TouchPoint>& points)
{
    const auto step = m_frame.follow(points);
    if (step.shift)
        report(&ObjectRelay::moveEx, this, step.shift->x(), step.shift->y(), false);
    // Mapped after the shift is reported, since a move changes where the scene's point lies in the
    // object. Scaling about this point leaves it in place, so the rotation can use the same value.
    const QPointF centre = mapFromScene(step.centre);
    if (step.ratio)
        report(&ObjectRelay::scaleAt, this, centre, *step.ratio, *step.ratio, false);
    if (step.angle)
        report(&ObjectRelay::rotateAt, this, centre, *step.angle, false);
    if (step.ended) {
        report(&ObjectRelay::scaleAt, this, QPointF(), 1, 1, true);
        report(&ObjectRelay::rotateAt, this, QPointF(), 0, true);
    }
}

QRectF BaseObject::handleBounds() const
{
    return m_frame.bounds();
}

QRectF BaseObject::contentBounds() const
{
    return handleBounds();
}

QRectF BaseObject::boundingRect() const
{
    // The handles count only while selected, which is why itemChange() has to announce a change of
    // selection.
    return isSelected() ? contentBounds().united(handleBounds()) : contentBounds();
}

QPainterPath BaseObject::shape() const
{
    // Qt's hit tests go by this, so the object is picked by the handles' path and not by its
    // outline.
    return handlePath();
}

QVariant BaseObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this before the selection changes, while boundingRect() still gives the old bounds.
    if (change == ItemSelectedChange)
        prepareGeometryChange();
    return QGraphicsObject::itemChange(change, value);
}

void BaseObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (isSelected())
        m_frame.paint(*painter);
}

void BaseObject::paintIcons(QPainter& painter) const
{
    m_frame.paintIcons(painter);
}

// Two opposite corners of each object are enough to span it. A dot at (50, 50) and a square from
// (0, 0) to (10, 10) give (0, 0) to (50, 50), and an empty list gives an empty rectangle.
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

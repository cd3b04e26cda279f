/*
 * Keeps a figure as a kind, a list of draggable vertices and an outline path, and draws, hits and
 * records it. Building from a rectangle, taking a path, moving a vertex and changing the pen width
 * all end in setOutline(), which stores the three together and gives the base class the matching
 * rectangle. Dragging a vertex only emits moveAnglePoint(); setPoint() is what changes one.
 */
#include "elements/shapes/FigureObject.h"

#include "elements/geometry/PlaneGeometry.h"
#include "elements/shapes/FigureOutline.h"
#include "elements/shapes/HitBand.h"
#include "foundation/Geometry.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr double kVertexRadius = 8;
constexpr int kLabelPixelSize = 15;
constexpr double kLengthPerUnit = 0.25;
constexpr double kRoundingSlack = 1e-6; // so that equal sides read the same

// A label starts at its vertex, or at the middle of its side, and runs to the right.
constexpr QMarginsF kLabelRoom(0, kLabelPixelSize, 6 * kLabelPixelSize, 0);
} // namespace

FigureObject::FigureObject(QGraphicsItem* parent) : BaseObject(ObjectType::Figure, parent) {}

// The new rectangle, larger than the path by the pen width, is tested before a member changes, so
// a refused outline leaves the figure as it was.
void FigureObject::setOutline(FigureKind kind, const FigureOutline& outline)
{
    const QRectF rect = grown(outline.path.boundingRect(), m_penWidth);
    if (!isAllowedRect(rect))
        return;
    // Has to come before the members below, since contentBounds() depends on the kind, the
    // vertices and the path.
    prepareGeometryChange();
    m_kind = kind;
    m_vertices = outline.vertices;
    m_outlinePath = outline.path;
    // With the odd-even rule, parts that overlap, such as a cylinder's side and lid, would show as
    // holes.
    m_outlinePath.setFillRule(Qt::WindingFill);
    // The base version is named because this class's setRect() builds the outline again and would
    // come back here without end.
    BaseObject::setRect(rect);
}

void FigureObject::setFigure(FigureKind kind, const QRectF& rect)
{
    if (isAllowedRect(rect))
        setOutline(kind, figureOutline(kind, rect));
}

void FigureObject::setRect(const QRectF& rect)
{
    // figureOutline() has no outline for these two kinds, so building them anew would wipe the
    // drawn line.
    if (m_kind != FigureKind::FreeForm && m_kind != FigureKind::Polygon)
        setFigure(m_kind, rect);
}

void FigureObject::setPath(const QPainterPath& path)
{
    setOutline(FigureKind::FreeForm, {path, m_vertices});
}

// An index past the end adds one vertex whatever its value: with three vertices, index 7 appends
// the fourth. The kind stays, so a rectangle with a moved corner still counts as one, and a later
// setRect() gives it right angles again.
void FigureObject::setPoint(int index, const QPointF& point)
{
    if (index < 0 || !isAllowedRect({point, point}))
        return;
    QPolygonF vertices = m_vertices;
    if (index < vertices.size())
        vertices[index] = point;
    else
        vertices << point;
    setOutline(m_kind, {pathThrough(vertices, m_kind != FigureKind::FreeForm), vertices});
}

void FigureObject::setPenWidth(double width)
{
    // The base class goes first, as setOutline() grows the rectangle by m_penWidth.
    BaseObject::setPenWidth(width);
    setOutline(m_kind, {m_outlinePath, m_vertices});
}

void FigureObject::setFillColor(const QColor& color)
{
    m_fillColor = color;
    update();
}

BaseObject::Restorer FigureObject::snapshot()
{
    return [this, restoreBase = BaseObject::snapshot(),
            state = std::tuple(m_kind, m_fillColor, m_vertices)] {
        restoreBase();
        std::tie(m_kind, m_fillColor, m_vertices) = state;
    };
}

void FigureObject::save(RecordWriter& out) const
{
    BaseObject::save(out);
    out << m_kind << m_fillColor << m_fillPixmap << m_vertices.toList();
}

void FigureObject::load(RecordReader& in)
{
    BaseObject::load(in);
    in >> m_kind >> m_fillColor >> m_fillPixmap;
    m_vertices = in.read<QList<QPointF>>().toVector();
}

double FigureObject::vertexRadius() const
{
    return kVertexRadius / handleScale();
}

QPainterPath FigureObject::buildHandlePath(int handleSize) const
{
    QPainterPath path = BaseObject::buildHandlePath(handleSize);
    for (const QPointF& vertex : m_vertices)
        path.addEllipse(vertex, vertexRadius(), vertexRadius());
    return path;
}

HandleCode FigureObject::hitHandle(const QPointF& point) const
{
    // The rotate, menu and scale handles lie over corners: they win, or a tap on one would
    // move a corner.
    const HandleCode handle = BaseObject::hitHandle(point);
    if (isLocked() || handle == HandleCode::Rotate || handle == HandleCode::Menu
        || handle == HandleCode::Scale)
        return handle;
    for (int i = 0; i < m_vertices.size(); ++i) {
        if (lineLength(m_vertices[i], point) <= vertexRadius())
            return ownHandle(i);
    }
    return handle;
}

bool FigureObject::dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to)
{
    if (!press.isOnOwnHandle())
        return BaseObject::dragHandle(press, from, to);
    emit moveAnglePoint(this, press.ownIndex(), to, false);
    return true;
}

void FigureObject::releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event)
{
    // A vertex that was pressed and let go without a move stays where it is.
    if (press.isOnOwnHandle()) {
        if (press.dragged)
            emit moveAnglePoint(this, press.ownIndex(), event.pos(), true);
    } else
        BaseObject::releaseHandle(press, event);
}

QRectF FigureObject::contentBounds() const
{
    // A free-form line is hit in a band wider than itself. With a pen of 4 its bounds reach 22
    // beyond the path, those of other kinds only 5.
    const double reach = m_kind == FigureKind::FreeForm ? kHitBandReach : 0;
    const QRectF bounds = grown(m_outlinePath.boundingRect(), std::max(reach, m_penWidth + 1));
    return isSelected() && !m_vertices.isEmpty() ? bounds + kLabelRoom : bounds;
}

QPainterPath FigureObject::shape() const
{
    if (isSelected())
        return handlePath();
    return m_kind == FigureKind::FreeForm ? hitBand(m_outlinePath) : m_outlinePath;
}

void FigureObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_fillColor.alpha() > 0)
        painter->fillPath(m_outlinePath, m_fillColor);
    QPen pen = roundPen();
    applyLineStyle(pen);
    painter->strokePath(m_outlinePath, pen);
    // Set after applyLineStyle(), so that hidden edges are dashed whatever the line's own style.
    // Their box comes from the path, as the item's rectangle is larger by the pen.
    pen.setStyle(Qt::DashLine);
    painter->strokePath(hiddenEdges(m_kind, m_outlinePath.boundingRect()), pen);

    BaseObject::paint(painter, option, widget);
    if (isSelected())
        paintMeasures(*painter);
    painter->restore();
}

void FigureObject::paintMeasures(QPainter& painter) const
{
    QPen pen(Qt::red, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    applyLineStyle(pen);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QFont font;
    font.setPixelSize(kLabelPixelSize);
    painter.setFont(font);

    const QVector<int> angles = interiorAngles(m_vertices);
    for (int i = 0; i < m_vertices.size(); ++i) {
        // The modulo joins the last vertex to the first, so an open free-form line gets a length
        // for that gap too.
        const QLineF side(m_vertices[i], m_vertices[(i + 1) % m_vertices.size()]);
        painter.drawEllipse(side.p1(), vertexRadius(), vertexRadius());
        painter.drawText(side.p1(), QString::number(angles[i]));
        // The conversion cuts off decimals: without the slack a side of 99.9999999 would read 24
        // instead of 25.
        painter.drawText(side.center(),
                         QString::number(qint64(side.length() * kLengthPerUnit + kRoundingSlack)));
    }
}

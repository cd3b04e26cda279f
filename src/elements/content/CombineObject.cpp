/*
 * Makes a group act as one object by passing colour, width, erasing, playback and snapshots on to
 * its parts, whose placements are relative to the group. takeObjects() rewrites those placements
 * for the page and remembers both versions; regainObjects() turns them back and fits the rectangle
 * to the parts again. The rectangle is what the group is handled by, while m_partBounds covers
 * what the parts paint, so whatever changes a part's extent has to measure it again.
 */
#include "elements/content/CombineObject.h"

#include "elements/ObjectFactory.h"
#include "elements/VisibleArea.h"
#include "foundation/Geometry.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
QTransform shiftBy(const QPointF& offset)
{
    return QTransform::fromTranslate(offset.x(), offset.y());
}

/// The placement that shows an object as `outer` would show it. Its position stays.
BaseObject::Placement seenThrough(const BaseObject::Placement& placement, const QTransform& outer,
                                  double outerScale)
{
    // Qt applies the left factor first. A point goes through the part's transform and position,
    // then through `outer`; the last shift takes off the position that the item adds again when it
    // is shown.
    return {placement.pos,
            placement.transform * (shiftBy(placement.pos) * outer * shiftBy(-placement.pos)),
            placement.handleScale * outerScale};
}

QRectF paintedArea(const BaseObject& part)
{
    return part.mapRectToParent(part.boundingRect() | part.childrenBoundingRect());
}

void paintWithChildren(QPainter& painter, QGraphicsItem& item, QWidget* widget)
{
    // The outer save holds the item's placement for its children too. The inner one keeps what
    // paint() does to the painter from reaching them.
    painter.save();
    painter.setTransform(item.transform() * shiftBy(item.pos()), true);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    painter.save();
    item.paint(&painter, &option, widget);
    painter.restore();
    for (QGraphicsItem* child : item.childItems()) {
        if (child->isVisibleTo(&item))
            paintWithChildren(painter, *child, widget);
    }
    painter.restore();
}
} // namespace

CombineObject::CombineObject(QGraphicsItem* parent) : BoxObject(ObjectType::Combine, parent) {}

int CombineObject::depth() const
{
    // A plain part counts as 1, so a group without parts has a depth of 1, and a group of strokes
    // inside another gives 3.
    int deepest = 0;
    for (const BaseObject* part : m_parts) {
        const auto* group = qobject_cast<const CombineObject*>(part);
        deepest = std::max(deepest, group ? group->depth() : 1);
    }
    return deepest + 1;
}

void CombineObject::addObject(BaseObject* part)
{
    part->setSelected(false);
    // Corners are joined rather than rectangles, because QRectF's union ignores one whose width
    // and height are both 0, such as a single dot. The group's own rectangle counts only once it
    // has parts.
    QPolygonF corners(part->sceneRect());
    if (!m_parts.isEmpty())
        corners += QPolygonF(m_rect);
    // The base's version is named because setRect() does nothing in this class.
    BoxObject::setRect(corners.boundingRect());
    prepareGeometryChange();
    m_parts.append(part);
    m_partBounds |= paintedArea(*part);
}

void CombineObject::measureParts()
{
    prepareGeometryChange();
    m_partBounds = QRectF();
    for (const BaseObject* part : qAsConst(m_parts))
        m_partBounds |= paintedArea(*part);
    update();
}

QTransform CombineObject::toPage() const
{
    return transform() * shiftBy(pos());
}

ObjectList CombineObject::takeObjects()
{
    // A second call must not place the parts again, or the group's transform would be applied to
    // them twice.
    if (!m_handovers.isEmpty())
        return m_parts;
    for (BaseObject* part : qAsConst(m_parts)) {
        const Placement inGroup = part->placement();
        part->setPlacement(seenThrough(inGroup, toPage(), handleScale()));
        m_handovers.append({inGroup, part->placement()});
    }
    return m_parts;
}

void CombineObject::regainObjects()
{
    // Emptied first, so that the next takeObjects() places the parts anew. Without a preceding
    // takeObjects() there are no handovers, and the placements stay. Handovers match the parts by
    // index, so the order of m_parts must not change in between.
    const QVector<Handover> handovers = std::exchange(m_handovers, {});
    for (int i = 0; i < handovers.size(); ++i) {
        BaseObject* part = m_parts.at(i);
        const Placement now = part->placement();
        // Remembered rather than computed, so that rounding doesn't add up over many undos.
        part->setPlacement(now == handovers[i].onPage
                               ? handovers[i].inGroup
                               : seenThrough(now, toPage().inverted(), 1 / handleScale()));
    }
    for (BaseObject* part : qAsConst(m_parts))
        part->setSelected(false);
    // Parts that were moved or scaled on the page no longer fill the old rectangle.
    if (const QRectF fitted = unitedSceneRect(m_parts); !m_parts.isEmpty() && fitted != m_rect)
        BoxObject::setRect(fitted);
    measureParts();
}

void CombineObject::setColor(const QColor& color)
{
    for (BaseObject* part : qAsConst(m_parts))
        part->setColor(color);
    update();
}

void CombineObject::setPenWidth(int width)
{
    for (BaseObject* part : qAsConst(m_parts))
        part->setPenWidth(width);
    // A pen's width changes how far a stroke paints, so a plain update() as in setColor() is not
    // enough.
    measureParts();
}

void CombineObject::renewId()
{
    BoxObject::renewId();
    for (BaseObject* part : qAsConst(m_parts))
        part->renewId();
}

ObjectList CombineObject::partsReachedBy(const QRectF& square, QRectF* partsSquare) const
{
    const QRectF inGroup = squareOn(*this, square);
    if (partsSquare)
        *partsSquare = inGroup;
    // A turned part cuts the square out turned, which reaches further.
    const QRectF reach = grown(inGroup, inGroup.width() / 2);
    ObjectList reached;
    for (BaseObject* part : m_parts) {
        if (part->sceneRect().intersects(reach))
            reached.append(part);
    }
    return reached;
}

void CombineObject::passEraser(void (BaseObject::*erase)(const QRectF&), const QRectF& square)
{
    QRectF inGroup;
    // The parts have no scene or parent item, so what they take for scene coordinates are the
    // group's item coordinates.
    for (BaseObject* part : partsReachedBy(square, &inGroup))
        (part->*erase)(inGroup);
    update();
}

void CombineObject::eraseAt(const QRectF& square)
{
    passEraser(&BaseObject::eraseAt, square);
}

void CombineObject::restoreAt(const QRectF& square)
{
    passEraser(&BaseObject::restoreAt, square);
}

void CombineObject::pausePlayback()
{
    for (BaseObject* part : qAsConst(m_parts))
        part->pausePlayback();
}

void CombineObject::stopPlayback()
{
    for (BaseObject* part : qAsConst(m_parts))
        part->stopPlayback();
}

void CombineObject::releaseDecoded() const
{
    for (const BaseObject* part : m_parts)
        part->releaseDecoded();
}

BaseObject::Restorer CombineObject::snapshot()
{
    // The restorers hold plain pointers to the group and its parts, so these must outlive the
    // snapshot.
    std::vector<Restorer> restorers{BoxObject::snapshot()};
    for (BaseObject* part : qAsConst(m_parts))
        restorers.push_back(part->snapshot());
    return [this, restorers = std::move(restorers),
            state = std::tuple(m_parts, m_partBounds, m_handovers)] {
        for (const Restorer& restore : restorers)
            restore();
        std::tie(m_parts, m_partBounds, m_handovers) = state;
    };
}

void CombineObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    // load() reads in this order: the base's record, the count, then the parts.
    out << m_parts.size();
    for (const BaseObject* part : m_parts)
        writeObject(out, *part);
}

void CombineObject::load(RecordReader& in)
{
    BoxObject::load(in);
    for (int left = in.readCount(); left > 0; --left) {
        std::unique_ptr<BaseObject> part = readObject(in);
        // Without a length in the record the next part can't be found, so reading stops and the
        // parts read so far are kept.
        if (!part)
            break;
        // The group becomes the owner before the unique_ptr lets go, so the part has an owner
        // throughout.
        part->setParent(this);
        m_parts.append(part.release());
    }
    measureParts();
}

QRectF CombineObject::contentBounds() const
{
    // Parts may paint beyond the rectangle, for example with their children.
    return BoxObject::contentBounds() | m_partBounds;
}

void CombineObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                          QWidget* widget)
{
    // In list order, so later parts cover earlier ones, and what the base paints lies on top.
    for (BaseObject* part : qAsConst(m_parts))
        paintWithChildren(*painter, *part, widget);
    BoxObject::paint(painter, option, widget);
}

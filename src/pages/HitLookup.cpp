#include "pages/HitLookup.h"

#include "elements/BaseObject.h"
#include "foundation/Geometry.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSet>

namespace {
bool isHitBeyondBounds(const QGraphicsItem& item)
{
    if (item.parentItem())
        return false;
    const auto* object = qobject_cast<const BaseObject*>(item.toGraphicsObject());
    return object && object->hitReach() > 0;
}

/// QGraphicsItem::collidesWithPath() without its first look at the bounding rectangle.
bool shapeMeets(const QGraphicsItem& item, const QPainterPath& area)
{
    if (area.isEmpty())
        return false;
    QPainterPath shape = item.isClipped() ? item.clipPath() : item.shape();
    if (shape == QPainterPath())
        return false;
    shape.setFillRule(area.fillRule());
    return area.intersects(shape);
}
} // namespace

QList<QGraphicsItem*> HitLookup::at(const QPointF& point) const
{
    return withFarHits(m_scene.items(point), QRectF(point, QSizeF()), {},
                       [&point](const QGraphicsItem& item, const QTransform& fromScene) {
                           return item.contains(fromScene.map(point));
                       });
}

QList<QGraphicsItem*> HitLookup::touching(const QRectF& rect) const
{
    return touching(rect, {});
}

QList<QGraphicsItem*> HitLookup::touching(const QPainterPath& area) const
{
    return touching(area, {});
}

QList<QGraphicsItem*> HitLookup::touching(const QRectF& rect, const QTransform& device) const
{
    QPainterPath area;
    area.addRect(rect);
    return withFarHits(m_scene.items(rect, Qt::IntersectsItemShape, Qt::DescendingOrder, device),
                       rect, device,
                       [&area](const QGraphicsItem& item, const QTransform& fromScene) {
                           return shapeMeets(item, fromScene.map(area));
                       });
}

QList<QGraphicsItem*> HitLookup::touching(const QPainterPath& area, const QTransform& device) const
{
    return withFarHits(m_scene.items(area, Qt::IntersectsItemShape, Qt::DescendingOrder, device),
                       area.controlPointRect(), device,
                       [&area](const QGraphicsItem& item, const QTransform& fromScene) {
                           return shapeMeets(item, fromScene.map(area));
                       });
}

QList<QGraphicsItem*> HitLookup::underMouse(const QGraphicsSceneMouseEvent& event) const
{
    // As the scene looks: one pixel of the view, under the pointer.
    QWidget* viewport = event.widget();
    auto* view = viewport ? qobject_cast<QGraphicsView*>(viewport->parentWidget()) : nullptr;
    if (!view)
        return at(event.scenePos());
    const QRectF pixel(QPointF(viewport->mapFromGlobal(event.screenPos())), QSizeF(1, 1));
    if (!view->isTransformed())
        return touching(pixel);
    const QTransform toView = view->viewportTransform();
    if (toView.type() <= QTransform::TxScale)
        return touching(toView.inverted().mapRect(pixel), toView);
    QPainterPath turned; // a view that is turned
    turned.addPolygon(toView.inverted().map(QPolygonF(pixel)));
    turned.closeSubpath();
    return touching(turned, toView);
}

QList<QGraphicsItem*> HitLookup::withFarHits(const QList<QGraphicsItem*>& found, const QRectF& area,
                                             const QTransform& device, const Hit& hits) const
{
    const QList<QGraphicsItem*> near =
        m_scene.items(grown(area, BaseObject::kLargestHitReach), Qt::IntersectsItemBoundingRect,
                      Qt::DescendingOrder, device);
    const QSet<QGraphicsItem*> foundSet(found.begin(), found.end());
    QSet<QGraphicsItem*> farHits;
    for (QGraphicsItem* item : near) {
        if (!foundSet.contains(item) && isHitBeyondBounds(*item)
            && hits(*item, item->sceneTransform().inverted()))
            farHits.insert(item);
    }
    if (farHits.isEmpty())
        return found;
    QList<QGraphicsItem*> all;
    for (QGraphicsItem* item : near) {
        if (foundSet.contains(item) || farHits.contains(item))
            all.append(item);
    }
    return all;
}

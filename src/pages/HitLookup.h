#pragma once

#include <QList>
#include <QTransform>

#include <functional>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QPainterPath;
class QPointF;
class QRectF;

/// Finds what a point or an area on a page hits, as Qt's lookups by shape do, and also the
/// objects that are hit beyond their bounding rectangles (BaseObject::hitReach), which Qt's index
/// of the items by their bounds alone would miss. Every list is from the top down.
class HitLookup
{
public:
    explicit HitLookup(const QGraphicsScene& scene) : m_scene(scene) {}

    /// As QGraphicsScene::items(point).
    QList<QGraphicsItem*> at(const QPointF& point) const;
    /// As QGraphicsScene::items(rect).
    QList<QGraphicsItem*> touching(const QRectF& rect) const;
    /// As QGraphicsScene::items(area).
    QList<QGraphicsItem*> touching(const QPainterPath& area) const;
    /// What the scene passes a press of the mouse on to, in that order.
    QList<QGraphicsItem*> underMouse(const QGraphicsSceneMouseEvent& event) const;

private:
    /// Whether an item is hit, given the transform from the scene to it.
    using Hit = std::function<bool(const QGraphicsItem&, const QTransform&)>;

    QList<QGraphicsItem*> touching(const QRectF& rect, const QTransform& device) const;
    QList<QGraphicsItem*> touching(const QPainterPath& area, const QTransform& device) const;
    /// Adds to what Qt found the objects hit beyond their bounds near `area`, in stacking order.
    QList<QGraphicsItem*> withFarHits(const QList<QGraphicsItem*>& found, const QRectF& area,
                                      const QTransform& device, const Hit& hits) const;

    const QGraphicsScene& m_scene;
};

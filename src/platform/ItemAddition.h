#pragma once

class QGraphicsItem;
class QGraphicsScene;
class QRectF;

namespace platform {

/// Adds a top-level item to the scene and has `painted`, where it paints in its own coordinates,
/// repainted, without the visit of every top-level item for changes that addItem() sets off for
/// the scene's next round: on a page of 10,000 strokes, that visit cost as much as painting the
/// new item. An item with children or an effect, or one that asks for its geometry to be looked
/// at again while it is added, is left to that visit, which repaints its bounding rectangle.
void addItemInPlace(QGraphicsScene& scene, QGraphicsItem& item, const QRectF& painted);

} // namespace platform

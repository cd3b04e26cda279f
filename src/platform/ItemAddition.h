#pragma once

class QGraphicsItem;
class QGraphicsScene;

namespace platform {

/// Adds a top-level item to the scene and has its area repainted, as addItem() does, but without
/// the visit of every top-level item for changes that addItem() sets off for the scene's next
/// round: on a page of 10,000 strokes, that visit cost as much as painting the new one. An item
/// with children, or one that asks for its geometry to be looked at again while it is added, is
/// left to that visit.
void addItemInPlace(QGraphicsScene& scene, QGraphicsItem& item);

} // namespace platform

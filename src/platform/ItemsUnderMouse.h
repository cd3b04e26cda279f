#pragma once

#include <QList>

class QGraphicsItem;
class QGraphicsScene;

namespace platform {

/// Has the scene pass the mouse press that it is about to handle on to `items`, in that order,
/// instead of those that it would find itself by their bounding rectangles. Qt keeps the list
/// until the next mouse event; call it from the scene's mousePressEvent() or
/// mouseDoubleClickEvent(), before the scene's own.
void setItemsUnderMouse(QGraphicsScene& scene, const QList<QGraphicsItem*>& items);

} // namespace platform

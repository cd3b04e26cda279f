#include "platform/ItemAddition.h"

#include <QGraphicsScene>

#include <private/qgraphicsitem_p.h>

namespace platform {

void addItemInPlace(QGraphicsScene& scene, QGraphicsItem& item, const QRectF& painted)
{
    QGraphicsItemPrivate* const d = QGraphicsItemPrivate::get(&item);
    if (item.scene() || item.parentItem() || !d->children.isEmpty() || item.graphicsEffect()
        || d->dirty || d->fullUpdatePending) {
        scene.addItem(&item);
        return;
    }
    // The scene passes over an update of an item that already waits for a whole repaint, and
    // only such an update would have it visit its items.
    d->fullUpdatePending = 1;
    scene.addItem(&item);
    if (d->dirty)
        return; // marked all the same, as a change of its geometry is: the visit repaints it
    d->fullUpdatePending = 0;
    if (item.isVisible())
        scene.update(item.mapRectToScene(painted));
}

} // namespace platform

#include "platform/ItemsUnderMouse.h"

#include <QGraphicsScene>

#include <private/qgraphicsscene_p.h>

namespace platform {

void setItemsUnderMouse(QGraphicsScene& scene, const QList<QGraphicsItem*>& items)
{
    // The scene looks for the items under the mouse only while this list is empty, and empties
    // it as each mouse event comes. QGraphicsScenePrivate::get() isn't exported.
    static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&scene))->cachedItemsUnderMouse = items;
}

} // namespace platform

/*
 * Empties the list of painted rectangles in Qt's private data of the item.
 */
#include "platform/PaintedAreas.h"

#include <QGraphicsItem>

#include <private/qgraphicsitem_p.h>

namespace platform {

void forgetPaintedAreas(QGraphicsItem& item)
{
    QGraphicsItemPrivate::get(&item)->paintedViewBoundingRects = {};
}

} // namespace platform

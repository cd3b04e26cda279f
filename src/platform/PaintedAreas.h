#pragma once

class QGraphicsItem;

namespace platform {

/// Frees what Qt keeps of the area where each view last painted the item, some 250 bytes, which
/// it otherwise keeps as long as the item. For an item that no view is about to paint, such as
/// one of a page that is left; a view that paints it again keeps the area anew.
void forgetPaintedAreas(QGraphicsItem& item);

} // namespace platform

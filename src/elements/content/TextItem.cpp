#include "elements/content/TextItem.h"

#include <QPainter>

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Qt's draws the frame of a selected or focused text with a pen and a brush that it keeps.
    painter->save();
    QGraphicsTextItem::paint(painter, option, widget);
    painter->restore();
}

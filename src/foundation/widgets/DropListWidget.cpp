/*
 * The base class handles the press first, so currentItem() is up to date.
 */
#include "foundation/widgets/DropListWidget.h"

void DropListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (QListWidgetItem* item = currentItem())
        emit mousePress(this, item);
}

/*
 * Passes presses on after the base class has handled them, and packs a dragged item's string into
 * a record.
 */
#include "foundation/widgets/ListWidgetEx.h"

#include "foundation/records/RecordWriter.h"

#include <QMimeData>
#include <QMouseEvent>

void ListWidgetEx::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    emit mousePress(event->pos());
}

QStringList ListWidgetEx::mimeTypes() const
{
    return {kMimeType};
}

QMimeData* ListWidgetEx::mimeData(const QList<QListWidgetItem*> items) const
{
    // Qt starts no drag without mime data.
    if (items.isEmpty())
        return nullptr;

    QByteArray bytes;
    RecordWriter out(&bytes);
    // Of several dragged items only the first is written.
    out << items.first()->data(Qt::UserRole).toString();
    auto* mime = new QMimeData;
    mime->setData(kMimeType, bytes);
    return mime;
}

/*
 * Loads a frame file once as a small square picture and paints that from then on.
 */
#include "media/PixItem.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

PixItem::PixItem(const QString& path) : m_path(path)
{
    setFlag(ItemIsSelectable);
    QImageReader reader(path);
    // Both sides are forced to kSize, so the proportions are not kept.
    reader.setScaledSize({kSize, kSize});
    m_thumbnail = QPixmap::fromImageReader(&reader);
}

bool PixItem::rename(const QString& path)
{
    // QFile::rename() doesn't replace an existing file, so in a series each new name must be free
    // first.
    if (path != m_path && !QFile::rename(m_path, path))
        return false;
    m_path = path;
    return true;
}

void PixItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_thumbnail);
    if (isSelected()) {
        painter->setPen(Qt::black);
        // The pen adds a pixel to the size, hence the 1 less to stay within boundingRect().
        painter->drawRect(0, 0, kSize - 1, kSize - 1);
    }
}

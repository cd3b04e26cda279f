/*
 * Keeps a player's child items fitted to its rectangle by calling the subclass's layOut() after
 * the rectangle is set, restored or loaded, and draws the poster and button bar for subclasses.
 */
#include "elements/players/PlayerPanel.h"

#include <QPainter>

#include <cmath>

void PlayerPanel::setRect(const QRectF& rect)
{
    PanelObject::setRect(rect);
    layOut();
}

BaseObject::Restorer PlayerPanel::snapshot()
{
    // The base class restores first, since layOut() works from the rectangle as it then stands.
    return [this, restore = PanelObject::snapshot()] {
        restore();
        layOut();
    };
}

void PlayerPanel::load(RecordReader& in)
{
    PanelObject::load(in);
    setRect(m_rect);
}

void PlayerPanel::paintPoster(QPainter& painter, const char* resource) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(m_rect.toRect(), QPixmap(resource)); // Qt caches loaded pixmaps
    painter.restore();
}

void PlayerPanel::paintBar(QPainter& painter, double top, double height) const
{
    painter.save();
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(m_rect.x(), std::trunc(top), m_rect.width() - 1, height));
    painter.restore();
}

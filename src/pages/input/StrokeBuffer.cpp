#include "pages/input/StrokeBuffer.h"

#include "elements/strokes/CurveObject.h"

#include <QGraphicsScene>
#include <QPainter>

void StrokeBuffer::paintStrokeSegment(CurveObject& stroke)
{
    if (const QSize size = m_scene.sceneRect().size().toSize(); m_image.size() != size) {
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }
    const QRect dirty = stroke.dirtyRect().toAlignedRect() & m_image.rect();
    QPainter painter(&m_image);
    painter.setClipRect(dirty); // so that clear() finds all of it
    stroke.paintIncrement(&painter);
    m_inked |= dirty;
    if (!dirty.isEmpty())
        m_scene.update(dirty);
}

void StrokeBuffer::clear()
{
    if (m_inked.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(m_inked, Qt::transparent);
    m_scene.update(std::exchange(m_inked, {}));
}

void StrokeBuffer::release()
{
    clear();
    m_image = QImage();
}

void StrokeBuffer::paint(QPainter& painter, const QRectF& exposed) const
{
    const QRect area = exposed.toAlignedRect() & m_inked;
    if (!area.isEmpty())
        painter.drawImage(area, m_image, area);
}

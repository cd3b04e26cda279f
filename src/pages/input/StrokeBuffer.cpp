#include "pages/input/StrokeBuffer.h"

#include "elements/strokes/CurveObject.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

double StrokeBuffer::deviceRatio() const
{
    const QList<QGraphicsView*> views = m_scene.views();
    if (views.isEmpty())
        return qApp->devicePixelRatio();
    double ratio = 1;
    for (const QGraphicsView* view : views)
        ratio = std::max(ratio, view->devicePixelRatioF());
    return ratio;
}

void StrokeBuffer::paintStrokeSegment(CurveObject& stroke, bool show)
{
    const QRect scene(QPoint(), m_scene.sceneRect().size().toSize());
    const double ratio = deviceRatio();
    const QSize size(int(std::ceil(scene.width() * ratio)), int(std::ceil(scene.height() * ratio)));
    if (m_image.size() != size || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::transparent);
    }
    const QRect dirty = stroke.dirtyRect().toAlignedRect() & scene;
    QPainter painter(&m_image);
    painter.setClipRect(dirty); // so that clear() finds all of it
    stroke.paintIncrement(&painter);
    m_inked |= dirty;
    if (show && !dirty.isEmpty())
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
    if (area.isEmpty())
        return;
    const double ratio = m_image.devicePixelRatio();
    painter.drawImage(
        QRectF(area), m_image,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

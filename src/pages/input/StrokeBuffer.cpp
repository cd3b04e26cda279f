#include "pages/input/StrokeBuffer.h"

#include "elements/strokes/CurveObject.h"
#include "platform/FrontBuffer.h"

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
        m_painter.reset();
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::transparent);
    }
    const QRect dirty = stroke.dirtyRect().toAlignedRect() & scene;
    if (!m_painter)
        m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setClipRect(dirty); // so that clear() finds all of it
    stroke.paintIncrement(m_painter.get());
    m_inked |= dirty;
    if (show && !dirty.isEmpty()) {
        showAhead(dirty);
        m_scene.update(dirty);
    }
}

void StrokeBuffer::showAhead(const QRect& area) const
{
    // The buffer is painted above all else in the view, so where it is opaque the view's paint is
    // to show its pixels as they are, wherever it shows them pixel for pixel. At a ratio of 1.5 a
    // point's pixels may begin halfway through a pixel, and the paint places them as it rounds.
    const double ratio = m_image.devicePixelRatio();
    if (ratio != std::round(ratio))
        return;
    const auto scale = int(ratio);
    const QRect pixels = QRect(area.topLeft() * scale, area.size() * scale) & m_image.rect();
    if (pixels.isEmpty())
        return;
    // The buffer's own pixels, not a copy of them.
    const QImage shown(m_image.constScanLine(pixels.y()) + pixels.x() * sizeof(QRgb),
                       pixels.width(), pixels.height(), m_image.bytesPerLine(), m_image.format());
    for (QGraphicsView* view : m_scene.views()) {
        const QTransform toView = view->viewportTransform();
        const QPointF shift = QPointF(toView.dx(), toView.dy()) * ratio;
        if (toView.type() <= QTransform::TxTranslate && view->devicePixelRatioF() == ratio
            && shift == QPointF(shift.toPoint()))
            platform::putAheadOfPaint(*view->viewport(), shown, pixels.topLeft() + shift.toPoint());
    }
}

void StrokeBuffer::clear()
{
    m_painter.reset();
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

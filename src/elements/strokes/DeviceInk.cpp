/*
 * Renders a stroke's ink at the screen's scale, keeps that one rendering and shows it again while
 * it still fits. paint() first reads the scale from the painter and returns false, with nothing
 * drawn, when the scale or the size rules a rendering out. Otherwise it compares scale, phase and
 * size with the kept rendering and calls draw only when one of them differs. Colour and points are
 * not compared, so a change of those needs drop() before the next paint.
 */
#include "elements/strokes/DeviceInk.h"

#include "elements/VisibleArea.h"
#include "foundation/records/StoredPicture.h"

#include <QPainter>

#include <cmath>

namespace {
// Finer than a pixel of the page, and no print needs more.
constexpr double kLeast = 1.01;
constexpr double kMost = 8;
} // namespace

double DeviceInk::enlargement(const QPainter& painter)
{
    return enlargement(painter.deviceTransform());
}

double DeviceInk::enlargement(const QTransform& toDevice)
{
    // Turning, shearing, mirroring and unequal scales all end here, as one number could not
    // describe them.
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0
        || std::abs(toDevice.m11() - toDevice.m22()) > 1e-6)
        return 0;
    const double scale = toDevice.m11();
    return scale >= kLeast && scale <= kMost ? scale : 0;
}

bool DeviceInk::paint(QPainter& painter, const QRectF& rect, const VisibleArea& visible,
                      const std::function<void(QPainter&)>& draw)
{
    const double scale = enlargement(painter);
    if (scale == 0 || rect.isEmpty())
        return false;
    // The picture starts on a device pixel, so that it is shown pixel for pixel.
    const QPointF corner = painter.deviceTransform().map(rect.topLeft());
    const QPointF phase(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));
    const QSize size(int(std::ceil(rect.width() * scale + phase.x())),
                     int(std::ceil(rect.height() * scale + phase.y())));
    if (!StoredPicture::isAllowedSize(size))
        return false;
    if (!m_drawn || m_drawn->scale != scale || m_drawn->phase != phase || m_drawn->size != size) {
        // With a scale of 2 and a corner at device x 10.25, the phase is 0.25 and the origin lies
        // 0.125 left of the rectangle, exactly on device pixel 10. The size above includes the
        // phase, so the far edge isn't cut off.
        const QPointF origin = rect.topLeft() - phase / scale;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The ratio has the painter scale by itself, so draw can keep to item coordinates.
        image.setDevicePixelRatio(scale);
        QPainter onImage(&image);
        onImage.setRenderHint(QPainter::Antialiasing);
        onImage.translate(-origin);
        draw(onImage);
        onImage.end();
        visible.drawAt(painter, rect, origin, image);
        PackedPixels packed = PackedPixels::pack(image);
        // Only one of the two forms is kept; the image stays when packing gave nothing.
        if (!packed.isNull())
            image = QImage();
        m_drawn = std::make_unique<Drawn>(
            Drawn{std::move(packed), std::move(image), size, origin, scale, phase});
        return true;
    }
    visible.drawAt(painter, rect, m_drawn->origin,
                   m_drawn->packed.isNull() ? m_drawn->image : m_drawn->packed.toPaint());
    return true;
}

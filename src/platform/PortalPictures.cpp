/*
 * Tests a desktop picture for colour and fits one to the desktop's size, both in 32-bit RGB.
 */
#include "platform/PortalPictures.h"

namespace platform {

bool isAllBlack(const QImage& picture)
{
    // The fixed format makes the cast to QRgb rows valid. A null picture has no rows and counts as
    // black.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] & RGB_MASK)
                return false;
        }
    }
    return true;
}

QImage fittedToDesktop(const QImage& picture, const QSize& desktop, qreal devicePixelRatio)
{
    // A desktop of 1280x720 at a ratio of 1.5 gives 1920x1080.
    const QSize size = desktop * devicePixelRatio;
    QImage fitted = picture.size() == size || size.isEmpty()
                        ? picture
                        : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(devicePixelRatio);
    return fitted.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform

/*
 * Reads the display and judges pictures pixel by pixel. Both grabs take the primary screen; one
 * keeps the screen's own pixels, the other thins them out to one per interface point. imagesMatch
 * leaves each pair of unequal pixels to colorsMatch and gathers a count and an enclosing rectangle
 * for the failure text, which the Qt printers make readable.
 */
#include "support/Images.h"

#include <algorithm>

#include "support/Printers.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage displayPixels()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

QImage screenshot()
{
    const QPixmap display = QGuiApplication::primaryScreen()->grabWindow(0);
    const qreal ratio = display.devicePixelRatio();
    // At a ratio of 2, a grab of 3840 x 2160 pixels comes out as 1920 x 1080.
    if (ratio == 1)
        return display.toImage();
    // One of the pixels that make up a point, not a blend of them: colours stay as they are.
    QImage image = display.toImage().scaled((QSizeF(display.size()) / ratio).toSize(),
                                            Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // With a ratio of 1, interface coordinates serve directly as pixel coordinates in the result.
    image.setDevicePixelRatio(1);
    return image;
}

bool colorsMatch(const QColor& first, const QColor& second, int tolerance)
{
    return qAbs(first.red() - second.red()) <= tolerance
           && qAbs(first.green() - second.green()) <= tolerance
           && qAbs(first.blue() - second.blue()) <= tolerance
           && qAbs(first.alpha() - second.alpha()) <= tolerance;
}

int blendedPixels(const QImage& image, int x, int top, int bottom, const QColor& ink,
                  const QColor& ground)
{
    // A tenth of the way from either end is still that end.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::max(
            {qAbs(a.red() - b.red()), qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())});
    };
    // Black on white is 255 apart, which gives a margin of 25: a grey of 20 still counts as ink,
    // one of 128 as blended. The lower limit of 1 matters for colours less than 20 apart.
    const int margin = std::max(1, distance(ink, ground) / 10);
    int blended = 0;
    // Only the rows are clipped to the image, so `x` must be a valid column.
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
        const QColor pixel = image.pixelColor(x, y);
        if (distance(pixel, ink) > margin && distance(pixel, ground) > margin)
            ++blended;
    }
    return blended;
}

testing::AssertionResult imagesMatch(const QImage& actual, const QImage& expected, int tolerance,
                                     int strayPixels)
{
    using testing::PrintToString;
    // The loop below reads both images at the same coordinates, so unequal sizes have to end here.
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure()
               << PrintToString(actual.size()) << " instead of " << PrintToString(expected.size());
    }

    // Premultiplied, so that the colour of an invisible pixel does not count.
    const QImage first = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    QRect area;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            if (a != b && !colorsMatch(QColor::fromRgba(a), QColor::fromRgba(b), tolerance)) {
                ++differing;
                // Uniting with a null rectangle yields the other one, so the first differing pixel
                // starts the area.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return testing::AssertionResult(differing <= strayPixels)
           << differing << " pixels differ, within " << PrintToString(area);
}

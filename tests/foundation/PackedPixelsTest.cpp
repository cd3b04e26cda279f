/*
 * Checks that pictures with few distinct pixel values pack small and unpack unchanged, and that
 * others are refused with a null result. Helpers draw pictures that strain one property each, such
 * as long runs or the number of values. A last test takes both sorts through StoredPicture, which
 * must show the same pixels whether or not they can be packed.
 */
#include "foundation/records/PackedPixels.h"
#include "foundation/records/StoredPicture.h"
#include "support/Images.h"
#include "support/Printers.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QImage transparentPicture(int width, int height, double pixelRatio = 1)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is not cleared, and stray pixels would add values of their own.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

QImage ink(const QColor& color, double width, double pixelRatio = 1)
{
    // The size in pixels grows with the ratio while the drawing keeps to 120 by 80 units, so ratio
    // 2 gives 240 by 160 pixels of the same wave.
    QImage image = transparentPicture(int(120 * pixelRatio), int(80 * pixelRatio), pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath wave({8, 40});
    for (int i = 1; i < 40; ++i)
        wave.lineTo(8 + 2.6 * i, 40 + 25 * std::sin(i / 4.0));
    painter.strokePath(wave, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

/// Runs and gaps longer than a run can be, a blank row, and gaps inside a run.
QImage longRunsAndGaps()
{
    QImage image = transparentPicture(700, 5);
    image.setPixel(0, 0, qRgba(0, 0, 0, 255));
    // Opaque pixels at both ends of the row leave a gap of 698 between them.
    image.setPixel(699, 0, qRgba(0, 0, 60, 128));
    QPainter painter(&image);
    painter.fillRect(50, 1, 600, 1, Qt::red);
    // The steps repeat as 1, 2 and 4: x runs 3, 7, 8, 10, 14, 15, 17, leaving gaps of 0, 1 or 3
    // pixels. Odd and even x differ in colour, so neighbours don't form one run.
    for (int x = 3; x < 700; x += x % 7 + 1)
        image.setPixel(x, 3, qRgba(0, x % 2 * 80, 0, 80));
    return image;
}

/// Distinct pixels, the transparent one among them.
QImage withValues(int count)
{
    QImage image = transparentPicture(64, 16);
    for (int i = 0; i < 64 * 16; ++i) {
        const int value = i % count;
        // Red holds the low byte and green the rest: value 256 becomes red 0, green 1, apart from
        // value 0, which is transparent. The 1024 pixels leave room for that many values at most.
        image.setPixel(i % 64, i / 64, value == 0 ? 0 : qRgba(value % 256, value / 256, 9, 255));
    }
    return image;
}

TEST(PackedPixelsTest, PicturesOfFewValuesUnpackToTheirOwnPixels)
{
    const std::pair<const char*, QImage> pictures[] = {
        {"pencil", ink(Qt::black, 2)},
        {"see-through ink", ink(QColor(255, 255, 0, 100), 8)},
        {"ink at twice the pixels", ink(Qt::darkMagenta, 3, 2)},
        {"long runs and gaps", longRunsAndGaps()},
        {"as many values as it keeps", withValues(256)},
    };
    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name);
        const PackedPixels packed = PackedPixels::pack(picture);
        ASSERT_FALSE(packed.isNull());
        EXPECT_LT(packed.sizeInBytes(), picture.sizeInBytes());
        EXPECT_EQ(packed.size(), picture.size());
        // toPaint is asked twice, as a repeated request must give the same pixels as the first.
        for (const QImage& unpacked : {packed.unpacked(), packed.toPaint(), packed.toPaint()}) {
            EXPECT_EQ(unpacked.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(unpacked.devicePixelRatio(), picture.devicePixelRatio());
            EXPECT_TRUE(imagesMatch(unpacked, picture));
        }
    }
}

TEST(PackedPixelsTest, PicturesThatDoNotPackAreLeftWhole)
{
    QImage gradient = transparentPicture(1000, 2);
    QLinearGradient redToBlue(0, 0, 1000, 0);
    redToBlue.setStops({{0, Qt::red}, {0.5, Qt::green}, {1, Qt::blue}});
    QPainter(&gradient).fillRect(gradient.rect(), redToBlue);
    const std::pair<const char*, QImage> pictures[] = {
        {"too many values", withValues(257)},
        {"a gradient", gradient},
        {"pixels not premultiplied", ink(Qt::black, 2).convertToFormat(QImage::Format_ARGB32)},
        {"none", {}},
    };
    for (const auto& [name, picture] : pictures)
        EXPECT_TRUE(PackedPixels::pack(picture).isNull()) << name;
}

TEST(PackedPixelsTest, StoredPictureShowsAndKeepsTheSamePixelsPackedOrNot)
{
    // The first picture is of the sort that packs, the second has one value too many.
    for (const QImage& pixels : {ink(QColor(255, 255, 0, 100), 8), withValues(257)}) {
        SCOPED_TRACE(pixels.pixel(5, 0));
        const QByteArray png = StoredPicture(pixels).png();
        // PNG stores colours that are not premultiplied, and converting can round them, so the
        // expected pixels come from the file and not from the original image.
        const QImage expected =
            StoredPicture::decode(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const bool together : {false, true}) {
            StoredPicture picture = StoredPicture::fromPng(png);
            if (together)
                StoredPicture::decodeTogether({picture});
            // The order is deliberate: painting twice, then the full image, then painting again
            // shows that no request changes what a later one gets.
            EXPECT_TRUE(imagesMatch(picture.imageToPaint(), expected));
            EXPECT_TRUE(imagesMatch(picture.imageToPaint(), expected));
            EXPECT_TRUE(imagesMatch(picture.image(), expected));
            EXPECT_TRUE(imagesMatch(picture.imageToPaint(), expected));
            EXPECT_EQ(picture.png(), png);

            // This comes last because it changes the pixels. The blue square must show at (2, 2),
            // while (40, 10), outside it, keeps its old value.
            picture.paintOn([](QPainter& painter) { painter.fillRect(0, 0, 4, 4, Qt::blue); });
            EXPECT_EQ(picture.imageToPaint().pixelColor(2, 2), Qt::blue);
            EXPECT_EQ(picture.imageToPaint().pixel(40, 10), expected.pixel(40, 10));
        }
    }
}

} // namespace

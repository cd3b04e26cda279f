/*
 * Holds every kind of sample object to the same promises: it survives its record, paints within
 * its bounds, can be restored from a snapshot, and copes with absurd rectangles and damaged
 * records. forEverySample() hands the samples to a check one by one; the check may change its
 * object freely.
 */
#include "Samples.h"

#include <QStyleOptionGraphicsItem>

namespace {

// A failed ASSERT inside `check` leaves just that call, so the remaining samples are still tried.
void forEverySample(const std::function<void(BaseObject&)>& check)
{
    int index = 0;
    for (const Object& object : allSamples()) {
        // The index tells apart samples that share a class.
        SCOPED_TRACE(std::string(object->metaObject()->className()) + std::to_string(index++));
        check(*object);
    }
}

/// On a screen of that pixel ratio, where a stroke draws its ink anew from its points.
bool paintsOutsideItsBounds(BaseObject& object, int pixelRatio)
{
    QImage image(QSize(600, 500) * pixelRatio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixelRatio);
    // Fully transparent, the same as what CompositionMode_Clear leaves behind, so cleared pixels
    // equal blank ones.
    image.fill(0);
    const QImage blank = image;
    QPainter painter(&image);
    // Leaves room on the left and above: object coordinates from -150 to 450 across and -150 to
    // 350 down fall on the image.
    painter.translate(150, 150);
    const QStyleOptionGraphicsItem option;
    object.paint(&painter, &option, nullptr);
    // Wipes the claimed area after painting. Whatever then still differs from the blank image was
    // painted outside it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Where it paints, by its own word, lies within its bounding rectangle.
    painter.fillRect(object.paintedBounds().toAlignedRect(), Qt::black);
    EXPECT_TRUE(object.boundingRect().contains(object.paintedBounds()));
    return image != blank;
}

TEST(EveryObjectTest, LooksTheSameAfterReopening)
{
    const QImage blank = lookOf({});
    forEverySample([&](BaseObject& object) {
        object.rotateBy(20);
        object.scaleBy(1.2, 1.2);
        object.eraseAt({120, 80, 30, 30});
        const Object reopened = objectFrom(recordOf(object));
        ASSERT_TRUE(reopened);
        // Without this, two objects that both paint nothing would pass as alike.
        EXPECT_NE(lookOf({&object}), blank);
        EXPECT_TRUE(imagesMatch(lookOf({reopened.get()}), lookOf({&object}), 2));
    });
}

TEST(EveryObjectTest, PaintsNothingOutsideItsBounds)
{
    forEverySample([](BaseObject& object) {
        object.setFlag(QGraphicsItem::ItemIsSelectable);
        object.setLinker("https://example.org", FileOrigin::Teacher);
        // A thin pen's ink lies furthest inside the rectangle that it is drawn in.
        const std::pair<double, double> steps[] = {{1, 0}, {0.4, 2}, {10, 30}};
        // The steps add up on the same object: scales 1, 0.4 and 10 leave it at 1, 0.4 and then 4
        // times its size. A pen width of 0 means that the pen is left as it is.
        for (const auto& [scale, penWidth] : steps) {
            if (penWidth > 0)
                object.setPenWidth(penWidth);
            object.scaleBy(scale, scale);
            for (const bool selected : {false, true}) {
                object.setSelected(selected);
                for (const int pixelRatio : {1, 2})
                    EXPECT_FALSE(paintsOutsideItsBounds(object, pixelRatio))
                        << scale << ' ' << selected << ' ' << pixelRatio;
            }
        }
    });
}

TEST(EveryObjectTest, SnapshotTakesBackWhatCommandsDo)
{
    forEverySample([](BaseObject& object) {
        const QByteArray record = recordOf(object);
        const QImage look = lookOf({&object});
        const BaseObject::Restorer restore = object.snapshot();
        object.eraseAt({100, 80, 40, 40});
        object.setRect({10, 10, 300, 200});
        object.setColor(Qt::green);
        object.setPenWidth(20);
        object.scaleBy(1.3, 1.3);
        restore();
        EXPECT_TRUE(recordOf(object) == record);
        // The look is compared besides the record, as something kept for painting could be stale
        // while the record is right.
        EXPECT_EQ(lookOf({&object}), look);
    });
}

TEST(EveryObjectTest, NoRectangleMakesItUnreadable)
{
    forEverySample([](BaseObject& object) {
        object.setLineStyle(LineStyle::Dot);
        // Far away, vast, vast but thin, negative, null and not a number.
        for (const QRectF& rect :
             {QRectF(1e9, 1e9, 1e9, 1e9), QRectF(0, 0, 9e7, 9e7), QRectF(0, 0, 9e7, 1),
              QRectF(9, 9, -500, -500), QRectF(), QRectF(0, 0, NAN, 5)}) {
            object.setRect(rect);
            lookOf({&object});
            EXPECT_TRUE(objectFrom(recordOf(object))) << rect.width();
        }
    });
}

TEST(EveryObjectTest, DamagedRecordIsRefusedOrHarmless)
{
    forEverySample([](BaseObject& object) {
        const QByteArray record = recordOf(object);
        // Walks from the end to the start in growing steps: 1 byte near the end, but 11 when 80
        // bytes lie behind `at`. Long records thus need few probes.
        for (int at = record.size() - 1; at > 0; at -= 1 + (record.size() - at) / 8) {
            ASSERT_FALSE(objectFrom(record.left(at))) << at;
            if (const Object damaged = objectFrom(QByteArray(record).replace(at, 2, "\x7f\xff")))
                lookOf({damaged.get()});
        }
    });
}

} // namespace

#include "Samples.h"

#include <QStyleOptionGraphicsItem>

namespace {

void forEverySample(const std::function<void(BaseObject&)>& check)
{
    int index = 0;
    for (const Object& object : allSamples()) {
        SCOPED_TRACE(std::string(object->metaObject()->className()) + std::to_string(index++));
        check(*object);
    }
}

bool paintsOutsideItsBounds(BaseObject& object)
{
    QImage image(600, 500, QImage::Format_ARGB32);
    image.fill(0);
    const QImage blank = image;
    QPainter painter(&image);
    painter.translate(150, 150);
    const QStyleOptionGraphicsItem option;
    object.paint(&painter, &option, nullptr);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(object.boundingRect().toAlignedRect(), Qt::black);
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
        EXPECT_NE(lookOf({&object}), blank);
        EXPECT_TRUE(imagesMatch(lookOf({reopened.get()}), lookOf({&object}), 2));
    });
}

TEST(EveryObjectTest, PaintsNothingOutsideItsBounds)
{
    forEverySample([](BaseObject& object) {
        object.setFlag(QGraphicsItem::ItemIsSelectable);
        object.setLinker("https://example.org", FileOrigin::Teacher);
        for (const double scale : {1.0, 0.4, 10.0}) {
            object.scaleBy(scale, scale);
            for (const bool selected : {false, true}) {
                object.setSelected(selected);
                EXPECT_FALSE(paintsOutsideItsBounds(object)) << scale << ' ' << selected;
            }
            object.setPenWidth(30);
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
        EXPECT_EQ(lookOf({&object}), look);
    });
}

TEST(EveryObjectTest, NoRectangleMakesItUnreadable)
{
    forEverySample([](BaseObject& object) {
        object.setLineStyle(LineStyle::Dot);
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
        for (int at = record.size() - 1; at > 0; at -= 1 + (record.size() - at) / 8) {
            ASSERT_FALSE(objectFrom(record.left(at))) << at;
            if (const Object damaged = objectFrom(QByteArray(record).replace(at, 2, "\x7f\xff")))
                lookOf({damaged.get()});
        }
    });
}

} // namespace

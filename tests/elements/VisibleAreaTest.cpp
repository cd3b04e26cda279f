/*
 * Checks that a visible area gives back its path bit for bit, and that it cuts a picture just
 * where its path says. Paths are compared through their stored bytes, because Qt's own comparison
 * forgives tiny differences. Drawing is compared with the image that a lone rectangle gives.
 */
#include "elements/VisibleArea.h"
#include "foundation/records/StoredPath.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

QPainterPath rectangles(std::initializer_list<QRectF> rects)
{
    // The path keeps Qt's default odd-even fill, so where two rectangles overlap there is a hole.
    QPainterPath path;
    for (const QRectF& rect : rects)
        path.addRect(rect);
    return path;
}

TEST(VisibleAreaTest, AreasOfRectanglesAlikeKeepTheirOwnBits)
{
    // Areas share the specks that they have in common; a speck a hair away, which QRectF's
    // comparison takes for the same, is another, and so is one at -0.
    const QRectF rect(10, 20, 300, 40);
    const QRectF speck(-100000, -100000, 1, 1);
    const QRectF far(1000000, 100000, 1, 1);
    // The next double towards zero: the smallest step that still changes the bits.
    const QRectF hairAway(std::nextafter(speck.x(), 0.0), speck.y(), 1, 1);
    // If the two compared unequal, the case of a near twin would go untested.
    ASSERT_EQ(hairAway, speck);
    const QPainterPath paths[] = {
        rectangles({rect, speck, far}),
        rectangles({rect, hairAway, far}),
        rectangles({rect, speck, far}),
        rectangles({rect, speck}),
        rectangles({rect, speck, {0, -0.0, 1, 1}}),
        rectangles({rect, speck, {0, 0, 1, 1}}),
        rectangles({rect.translated(5, 0), speck, far}),
        rectangles({rect}),
    };
    // All the areas live at the same time, so those with specks in common have the chance to share
    // them.
    std::vector<VisibleArea> set(std::size(paths));
    std::vector<VisibleArea> read(std::size(paths));
    for (size_t i = 0; i < std::size(paths); ++i) {
        set[i].setPath(paths[i]);
        read[i].setRecord(StoredPath(paths[i]).bytes());
    }
    // The copy must hold on to the first path after the area it was copied from is given another.
    const VisibleArea kept = set[0];
    set[0].setPath(rectangles({rect}));
    for (size_t i = 0; i < std::size(paths); ++i) {
        SCOPED_TRACE(i);
        const QByteArray bytes = StoredPath(paths[i]).bytes();
        EXPECT_EQ(StoredPath(read[i].path()).bytes(), bytes);
        // The first area was changed above; its old path is checked through the copy instead.
        if (i > 0) {
            EXPECT_EQ(StoredPath(set[i].path()).bytes(), bytes);
        }
    }
    EXPECT_EQ(StoredPath(kept.path()).bytes(), StoredPath(paths[0]).bytes());
}

TEST(VisibleAreaTest, OnlyARectangleWithSpecksClearOfItShowsThePictureWhole)
{
    // A speck that reaches into the rectangle, whatever the sign of its size, cuts a hole there.
    const QRectF rect(10, 20, 40, 30);
    const struct
    {
        QRectF speck;
        // The rectangle ends at x 50 and y 50. A speck at {10, 51} with height -0.5 spans y 50.5
        // to 51 and stays clear, while {34, 34} with size -4 covers 30 to 34, inside. The last
        // speck runs right across, and the picture is expected whole even so.
        bool whole;
    } cases[] = {
        {{-1000, -1000, 1, 1}, true}, {{51, 20, 5, 5}, true},       {{10, 51, 5, -0.5}, true},
        {{30, 30, 4, 4}, false},      {{34, 34, -4, -4}, false},    {{45, 45, 10, 10}, false},
        {{5, 15, 8, 8}, false},       {{-1000, 30, 2000, 4}, true},
    };
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const auto drawn = [&](const QPainterPath& path) {
        VisibleArea area;
        area.setPath(path);
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would spoil the exact comparison.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        area.draw(painter, rect, picture);
        return image;
    };
    const QImage whole = drawn(rectangles({rect}));
    for (const auto& [speck, isWhole] : cases)
        EXPECT_EQ(drawn(rectangles({rect, speck})) == whole, isWhole)
            << testing::PrintToString(speck);
}

} // namespace

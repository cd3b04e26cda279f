#include "elements/VisibleArea.h"
#include "foundation/records/StoredPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

QPainterPath rectangles(std::initializer_list<QRectF> rects)
{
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
    const QRectF hairAway(std::nextafter(speck.x(), 0.0), speck.y(), 1, 1);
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
    std::vector<VisibleArea> set(std::size(paths));
    std::vector<VisibleArea> read(std::size(paths));
    for (size_t i = 0; i < std::size(paths); ++i) {
        set[i].setPath(paths[i]);
        read[i].setRecord(StoredPath(paths[i]).bytes());
    }
    const VisibleArea kept = set[0];
    set[0].setPath(rectangles({rect}));
    for (size_t i = 0; i < std::size(paths); ++i) {
        SCOPED_TRACE(i);
        const QByteArray bytes = StoredPath(paths[i]).bytes();
        EXPECT_EQ(StoredPath(read[i].path()).bytes(), bytes);
        if (i > 0) {
            EXPECT_EQ(StoredPath(set[i].path()).bytes(), bytes);
        }
    }
    EXPECT_EQ(StoredPath(kept.path()).bytes(), StoredPath(paths[0]).bytes());
}

} // namespace

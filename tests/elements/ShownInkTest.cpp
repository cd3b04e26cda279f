/*
 * Checks that a stroke looks the same each time it is painted, and again after a round trip
 * through its record. Every kind of ink is tried on every kind of screen, with a new stroke for
 * each pair. The first painting is the reference for the later ones, so nothing may paint the
 * stroke before it.
 */
#include "Samples.h"

#include <QGraphicsScene>

namespace {

/// How a page is shown: on a screen of that pixel ratio, or shrunk into a thumbnail.
struct Screen
{
    const char* name;
    double pixelRatio;
    bool thumbnail;
};

constexpr Screen kScreens[] = {
    {"screen", 1, false}, {"finer screen", 2, false}, {"thumbnail", 1, true}};

QImage shown(BaseObject& stroke, const Screen& screen)
{
    QGraphicsScene scene(0, 0, 300, 200);
    scene.addItem(&stroke);
    // At ratio 2 the image has 600 by 400 pixels, while the painter still works in 300 by 200
    // units.
    const QSize size = (scene.sceneRect().size() * screen.pixelRatio).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(screen.pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The thumbnail squeezes the page unevenly, to 110/300 of its width and 70/200 of its height.
    if (screen.thumbnail)
        scene.render(&painter, QRectF(0, 0, 110, 70), scene.sceneRect(), Qt::IgnoreAspectRatio);
    else
        scene.render(&painter, scene.sceneRect(), scene.sceneRect());
    painter.end();
    // Without this the scene would delete a stroke that the caller owns.
    scene.removeItem(&stroke);
    return image;
}

Object erasedPencilStroke()
{
    Object stroke = sampleStroke(ObjectType::Curve);
    // The eraser covers x 100 to 130 and y 80 to 140, where the middle of the sample's wave runs.
    stroke->eraseAt({100, 80, 30, 60});
    return stroke;
}

TEST(ShownInkTest, StrokeShowsTheSamePixelsAsDrawnAgainAndOpenedAgain)
{
    // The ink as drawn is shown whole; shown again, or opened from its record, it comes from
    // pixels kept packed.
    const std::pair<const char*, std::function<Object()>> strokes[] = {
        {"pencil", [] { return sampleStroke(ObjectType::Curve); }},
        {"soft pen", [] { return sampleStroke(ObjectType::SoftCurve); }},
        {"texture pen", [] { return sampleStroke(ObjectType::TextureCurve); }},
        {"transparent pen", [] { return sampleStroke(ObjectType::TransparentCurve); }},
        {"erased pencil", erasedPencilStroke},
    };
    for (const auto& [name, make] : strokes) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(name) + " on a " + screen.name);
            const Object stroke = make();
            const QImage first = shown(*stroke, screen);
            // An empty curve must look different; otherwise blank images would pass all the
            // comparisons below.
            EXPECT_NE(first, shown(*createObject(ObjectType::Curve), screen));
            EXPECT_TRUE(imagesMatch(shown(*stroke, screen), first));
            const Object opened = objectFrom(recordOf(*stroke));
            ASSERT_TRUE(opened);
            EXPECT_TRUE(imagesMatch(shown(*opened, screen), first));
            EXPECT_TRUE(imagesMatch(shown(*opened, screen), first));
        }
    }
}

} // namespace

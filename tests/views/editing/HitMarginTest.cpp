#include "EditingFixture.h"

namespace {

// A stroke is hit up to 15 points from its ink, further out than it paints and than its
// bounding rectangle reaches. Whatever finds objects by place must still find it there.
class HitMarginTest : public EditingFixture
{
protected:
    static constexpr double kLine = 400;
    // Where the stroke's hit path ends above its middle: half of its width of 2 + 30.
    static constexpr double kEdge = kLine - 16;

    enum class Gesture { Tap, ObjectEraser, Band };

    /// Whether the gesture, reaching down to `y` above the stroke's middle, took the stroke.
    bool takes(Gesture gesture, double y)
    {
        command(ActionId::NewWhitePage);
        auto made = strokeThrough({{200, kLine}, {800, kLine}}, Qt::black, 2);
        BaseObject* stroke = made.get();
        page().editor().pushAddObject(std::move(made));
        switch (gesture) {
        case Gesture::Tap:
            command(ActionId::Select);
            click(view, {500, y});
            return stroke->isSelected();
        case Gesture::ObjectEraser:
            command(ActionId::ObjectEraser);
            drag(view, pointsAlong({300, y - 20}, {700, y - 20})); // the square's lower edge
            return !page().holds(stroke);
        case Gesture::Band:
            command(ActionId::Select);
            drag(view, pointsAlong({450, 250}, {550, y}));
            return stroke->isSelected();
        }
        return false;
    }
};

TEST_F(HitMarginTest, TapEraserAndBandFindAStrokeUpToTheEdgeOfItsHitPath)
{
    const struct
    {
        Gesture gesture;
        double y;
        bool taken;
    } cases[] = {
        {Gesture::Tap, kEdge + 2, true},          {Gesture::Tap, kEdge - 2, false},
        {Gesture::ObjectEraser, kEdge + 2, true}, {Gesture::ObjectEraser, kEdge - 2, false},
        {Gesture::Band, kEdge + 2, true},         {Gesture::Band, kEdge - 2, false},
        {Gesture::Tap, kLine - 4, true}, // just outside the stroke's bounding rectangle
    };
    for (const auto& [gesture, y, taken] : cases) {
        SCOPED_TRACE(testing::Message() << "gesture " << int(gesture) << " at " << y);
        EXPECT_EQ(takes(gesture, y), taken);
    }
}

} // namespace

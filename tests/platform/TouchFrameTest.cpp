#include "platform/TouchFrame.h"

#include "support/Wait.h"
#include "support/frame/FakeFrame.h"

#include <QThread>

#include <gmock/gmock.h>

using platform::TouchFrame;
using testing::ElementsAre;

namespace {
bool settles(const TouchFrame& frame)
{
    return waitFor([&] { return !frame.isSettingUp(); });
}
} // namespace

TEST(TouchFrameTest, ZonesFormAColumnOnEachEdgeThatSuitsTheModel)
{
    const FakeFrame device;
    device.state->model = u"Board ys80-2";
    ASSERT_TRUE(settles(TouchFrame(0)));
    EXPECT_THAT(device.state->zones[0], ElementsAre(1, 0, 556, 6, 548));
    EXPECT_THAT(device.state->zones[15], ElementsAre(1, 0, 450, 6, 443));
    EXPECT_THAT(device.state->zones[31], ElementsAre(1, 1594, 450, 1600, 443));

    device.state->model = std::u16string(40, u'x'); // fills its field, with no zero after it
    ASSERT_TRUE(settles(TouchFrame(0)));
    EXPECT_THAT(device.state->zones[16], ElementsAre(1, 1594, 550, 1600, 543));
}

TEST(TouchFrameTest, BothEdgesGiveTheSameKeysOnTheMainThreadUntilTheEnd)
{
    const FakeFrame device;
    device.state->failingQueries = 2;
    {
        TouchFrame frame(0);
        std::vector<int> keys;
        QObject::connect(&frame, &TouchFrame::hotKey, [&](int key) {
            EXPECT_EQ(QThread::currentThread(), frame.thread());
            keys.push_back(key);
        });
        ASSERT_TRUE(settles(frame));
        ASSERT_TRUE(device.state->open);

        device.touch(3, 0);
        for (const int zone : {-1, 32, 5, 21, 0, 31})
            device.touch(zone);
        ASSERT_TRUE(waitFor([&] { return keys.size() >= 4; }));
        EXPECT_THAT(keys, ElementsAre(6, 6, 1, 16));
    }
    EXPECT_FALSE(device.state->open);
    device.touch(0); // a late report finds nobody
}

TEST(TouchFrameTest, GivesUpAfterThreeAttempts)
{
    EXPECT_TRUE(settles(TouchFrame(0))) << "without a library";

    const FakeFrame device;
    for (const FrameState& fault : {FrameState{u"Frame", 99}, {u""}, {u"Frame", 0, true}}) {
        *device.state = fault;
        ASSERT_TRUE(settles(TouchFrame(0)));
        EXPECT_EQ(device.state->queries, 3);
        EXPECT_FALSE(device.state->callback);
    }
}

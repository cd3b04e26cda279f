#include "platform/InterfaceScale.h"

#include <gtest/gtest.h>

using platform::interfaceScale;
using platform::ScaleRequest;

TEST(InterfaceScaleTest, ReadsTheSessionsDpiAmongItsResources)
{
    const std::pair<const char*, double> cases[] = {
        {"Xft.dpi:\t144\n", 144},
        {"Xcursor.size:\t24\nXft.dpi:  120.5\nXft.hinting:\t1\n", 120.5},
        {"Xft.dpi:\t192", 192}, // no line end
        {"", 0},
        {"Xft.antialias:\t1\n", 0},
        {"Xft.dpi:\n", 0},
        {"Xft.dpi:\tlarge\n", 0},
        {"MyXft.dpi:\t144\n", 0},
    };
    for (const auto& [resources, dpi] : cases)
        EXPECT_EQ(platform::xftDpiIn(resources), dpi) << resources;
}

TEST(InterfaceScaleTest, FollowsTheLargerOfSessionAndScreen)
{
    const struct
    {
        ScaleRequest request;
        double scale;
    } cases[] = {
        {{0, 0, {1920, 1080}}, 1},
        {{0, 0, {}}, 1},          // no display known
        {{0, 0, {1366, 768}}, 1}, // never smaller than the Parts' sizes
        {{0, 0, {3840, 2160}}, 2},
        {{0, 0, {2880, 1620}}, 1.5},
        {{0, 0, {2560, 1440}}, 1.33},
        {{0, 0, {3840, 1080}}, 1}, // two screens side by side
        {{0, 0, {1920, 2160}}, 1}, // or one above the other
        {{0, 144, {1920, 1080}}, 1.5},
        {{0, 96, {3840, 2160}}, 2}, // a default dpi does not shrink a large screen
        {{2, 0, {1920, 1080}}, 2},
        {{2, 192, {3840, 2160}}, 2}, // asks that agree are not multiplied
        {{0, 288, {3840, 2160}}, 3},
        {{-1, -96, {1920, 1080}}, 1}, // nonsense is ignored
        {{0, 1e9, {1920, 1080}}, 8},
    };
    for (const auto& [request, scale] : cases) {
        EXPECT_DOUBLE_EQ(interfaceScale(request), scale)
            << request.gdkScale << ' ' << request.xftDpi << ' ' << request.screen.width() << 'x'
            << request.screen.height();
    }
}

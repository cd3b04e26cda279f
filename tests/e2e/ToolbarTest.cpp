/*
 * Drives the running program through taps, strokes and a key press on the desktop, and judges the
 * outcome by the colour of single screen points. The steps build on one another: red must be
 * picked from the pen's panel before the strokes can show red.
 */
#include "e2e/Desktop.h"
#include "e2e/Installation.h"
#include "e2e/RunningTabulo.h"

#include <gtest/gtest.h>

namespace {

constexpr QPoint kPenButton{810, 1040};
constexpr QPoint kRedSwatch{624, 658};

using desktop::tap;

void strokeThrough(QPoint middle)
{
    QPolygon path;
    // Thirteen points, 5 pixels apart; dy = 0 is among them, so `middle` itself gets ink.
    for (int dy = -30; dy <= 30; dy += 5)
        path << middle + QPoint(0, dy);
    desktop::drag(path);
}

} // namespace

TEST(ToolbarTest, BoardTakesInkAllAroundTheBarAndKeepsTheKeyboard)
{
    const Installation installation;
    RunningTabulo tabulo(installation);
    ASSERT_TRUE(tabulo.showsBoard());
    ASSERT_TRUE(desktop::shows(Qt::white, {900, 1013}));

    tap(kPenButton);
    tap(kPenButton);
    ASSERT_TRUE(desktop::shows(Qt::red, kRedSwatch));
    tap(kRedSwatch);

    // Between the parts of the bar, just above it, and where the panel was.
    for (const QPoint spot : {QPoint(170, 1045), {1640, 1045}, {900, 975}, {800, 700}}) {
        strokeThrough(spot);
        EXPECT_TRUE(desktop::shows(Qt::red, spot)) << spot.x();
    }
    EXPECT_TRUE(desktop::shows(RunningTabulo::kBoardColor, kRedSwatch));

    desktop::press("shift+j");
    EXPECT_TRUE(tabulo.showsBoard(Qt::black));
}

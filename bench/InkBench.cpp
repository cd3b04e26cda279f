/*
 * Measures how much pen and eraser slow down on a page with 10,000 strokes, as a ratio to the same
 * gesture without them. Synthetic mouse events go to the view, and the clock runs until their
 * effects have been painted. Medians over many rounds keep single slow ones out of the figures.
 */
#include "BenchBoard.h"
#include "Measuring.h"

#include "support/Pointing.h"

#include <QThread>

#include <cmath>

namespace {

constexpr int kFullPage = 10'000;

// Step 0 is at (100, 500); step 150, the end of the pen drags below, is at x = 1300.
QPointF alongAWave(int step)
{
    return {100.0 + 8 * step, 500 + 60 * std::sin(step / 10.0)};
}

double timeMove(GraphicsView& view, const QPointF& point)
{
    QThread::msleep(15); // a hasty point would be dropped
    return millisecondsOf([&] {
        sendMouse(view, QEvent::MouseMove, point);
        BenchBoard::paint();
    });
}

// The press at path(0) is not timed. Round 0 moves to path(1) and the last round to path(steps),
// where the button is released.
double timeDrag(GraphicsView& view, int steps, const std::function<QPointF(int)>& path)
{
    sendMouse(view, QEvent::MouseButtonPress, path(0));
    const double time = medianOf(steps, [&](int step) { return timeMove(view, path(step + 1)); });
    sendMouse(view, QEvent::MouseButtonRelease, path(steps));
    return time;
}

void PenMoveOnAFullPage(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        BenchBoard board;
        // The empty page has to come first, as both drags use the same board.
        const double empty = timeDrag(board.view(), 150, alongAWave);
        board.addStrokes(kFullPage);
        reportRatio(state, timeDrag(board.view(), 150, alongAWave), empty, 4);
    }
}
TABULO_FIGURE(PenMoveOnAFullPage);

// Times a release together with the start of the next stroke, so work put off at pen-up counts if
// it holds up the next ink.
double timePenUpToNextInk(GraphicsView& view)
{
    return medianOf(getenv("N") ? 600 : 31, [&view](int round) {
        // Starts run from x = 500 to 1700, and round 31 begins again at 500, so a longer run does
        // not leave the page.
        const QPointF start(500 + 40 * (round % 31), 300);
        holdAndMove(view, {start, start + QPointF(30, 10), start + QPointF(60, 40)});
        BenchBoard::paint();
        const double time = millisecondsOf([&] {
            sendMouse(view, QEvent::MouseButtonRelease, start + QPointF(60, 40));
            BenchBoard::paint();
            holdAndMove(view, {start + QPointF(0, 80), start + QPointF(30, 90)});
            BenchBoard::paint();
        });
        // Else the next round's press would find the pen still down, as after a lost release.
        sendMouse(view, QEvent::MouseButtonRelease, start + QPointF(30, 90));
        BenchBoard::paint();
        return time;
    });
}

void PenUpOnAFullPageWithThePageList(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        BenchBoard board;
        // Done before both measurements, so its cost is on both sides of the ratio.
        board.window().actionClicked(ActionId::ToggleDock);
        const double empty = timePenUpToNextInk(board.view());
        board.addStrokes(kFullPage);
        reportRatio(state, timePenUpToNextInk(board.view()), empty, 1.5);
    }
}
TABULO_FIGURE(PenUpOnAFullPageWithThePageList);

double timeErasing(int strokesElsewhere)
{
    BenchBoard board;
    // These start at least 160 below the eraser's row at y = 90.
    board.addStrokes(strokesElsewhere, {20, 250, 1820, 730});
    // These start between y = 60 and 80 and swing over 40, so the eraser's row crosses them.
    // addStrokes seeds anew on each call, so both boards get the same 60.
    board.addStrokes(60, {100, 60, 1200, 20});
    board.view().actionClicked(ActionId::PointEraser);
    return timeDrag(board.view(), 100, [](int step) { return QPointF(150 + 10 * step, 90); });
}

void EraserStepOnAFullPage(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        // Erasing changes the strokes, so each side of the ratio gets a fresh board.
        const double alone = timeErasing(0);
        reportRatio(state, timeErasing(kFullPage), alone, 1.5);
    }
}
TABULO_FIGURE(EraserStepOnAFullPage);

} // namespace

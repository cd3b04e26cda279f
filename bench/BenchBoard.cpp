/*
 * Brings up the real main window for the benchmarks and fills its page with repeatable pen
 * strokes. The constructor returns once the window is full screen and active. After that,
 * addStrokes builds curves from point commands and ends by painting, so that what is timed next
 * starts from a settled board.
 */
#include "BenchBoard.h"

#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/InkCommands.h"
#include "pages/history/PageHistory.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

BenchBoard::BenchBoard()
{
    m_window.show();
    if (!QTest::qWaitFor([this] { return m_window.isFullScreen() && m_window.isActiveWindow(); },
                         30'000))
        qFatal("The board did not come up");
    QTest::qWait(200);
}

void BenchBoard::addStrokes(int count, const QRectF& area)
{
    constexpr int kPoints = 40;
    // The fixed seed gives equal strokes on each call with the same arguments.
    QRandomGenerator random(1);
    for (int i = 0; i < count; ++i) {
        // The area bounds the starts: a stroke reaches up to 58.5 further right and 40 further
        // down, so the default area can be inked as far as (1898.5, 1020).
        const QPointF start =
            area.topLeft() + QPointF(random.bounded(area.width()), random.bounded(area.height()));
        const double phase = random.bounded(6.0);
        auto stroke = std::make_unique<CurveObject>();
        stroke->setPenWidth(2);
        std::vector<CommandPtr> points;
        for (int p = 0; p < kPoints; ++p) {
            const QPointF point = start + QPointF(1.5 * p, 20 + 20 * std::sin(phase + p / 4.0));
            points.emplace_back(std::make_shared<AddPointCommand>(stroke.get(), point))->redo();
        }
        stroke->finish();
        // The commands were given a bare pointer, which stays good when the ownership moves. They
        // go on record after the object they belong to.
        page().editor().pushAddObject(std::move(stroke));
        for (const CommandPtr& command : points)
            page().history().recordCmd(command);
    }
    paint();
    QTest::qWait(100);
}

void BenchBoard::paint()
{
    // The scene gathers its changes in one round of the event loop, and the window paints in the
    // next.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

#include "Measuring.h"

#include "foundation/Folders.h"
#include "platform/InputInjection.h"

#include <QApplication>
#include <QDesktopWidget>

#include <QProcess>
#include <QScreen>
#include <QThread>

#include <optional>

namespace {

const QColor kBoardColor(22, 84, 69);
constexpr QPoint kSpot(600, 300);

QColor colorOnScreen(const QPoint& point)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(QApplication::desktop()->winId(), point.x(), point.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

void waitUntil(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer limit(30'000); !condition(); QThread::msleep(1)) {
        if (limit.hasExpired())
            qFatal("The program did not get there");
    }
}

void clickAt(const QPoint& point)
{
    platform::injectPointerMove(point);
    platform::injectLeftButton(true);
    platform::injectLeftButton(false);
}

class Program : public QProcess
{
public:
    /// Returns once it has painted.
    explicit Program(const QString& name)
    {
        start(appDir() + '/' + name, QStringList());
        waitUntil([] { return colorOnScreen(kSpot) == kBoardColor; });
    }

    ~Program() override
    {
        kill();
        waitForFinished();
        waitUntil([] { return colorOnScreen(kSpot) != kBoardColor; });
    }

    static void drawFirstInk()
    {
        platform::injectPointerMove(kSpot - QPoint(100, 0));
        platform::injectLeftButton(true);
        for (int x : {0, 200, 400})
            platform::injectPointerMove(kSpot + QPoint(x, 0));
        waitUntil([] { return colorOnScreen(kSpot) == Qt::black; });
        platform::injectLeftButton(false);
    }

    double percentOfACore() const
    {
        QThread::sleep(2);
        const double before = cpuMilliseconds();
        const double passed = millisecondsOf([] { QThread::sleep(10); });
        return (cpuMilliseconds() - before) / passed * 100;
    }

private:
    double cpuMilliseconds() const
    {
        clockid_t clock{};
        timespec used{};
        if (clock_getcpuclockid(pid_t(processId()), &clock) != 0
            || clock_gettime(clock, &used) != 0)
            qFatal("The program has ended");
        return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
    }
};

double timeStart(const QString& name, void (*then)())
{
    return medianOf(9, [&](int) {
        std::optional<Program> program;
        return millisecondsOf([&] {
            program.emplace(name);
            then();
        });
    });
}

void StartToFirstInk(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, timeStart("tabulo", Program::drawFirstInk),
                    timeStart("bare_window", [] {}), 2);
}
TABULO_FIGURE(StartToFirstInk);

void IdleBoard(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state)
        reportFigure(state, "percent", Program("tabulo").percentOfACore(), 0.5);
}
TABULO_FIGURE(IdleBoard);

void IdleOverlay(benchmark::State& state)
{
    constexpr QPoint kAnnotateButton(107, 1040);
    for ([[maybe_unused]] auto once : state) {
        const Program tabulo("tabulo");
        QThread::sleep(1);
        clickAt(kAnnotateButton);
        waitUntil([] { return colorOnScreen(kSpot) != kBoardColor; });
        reportFigure(state, "percent", tabulo.percentOfACore(), 0.5);
    }
}
TABULO_FIGURE(IdleOverlay);

} // namespace

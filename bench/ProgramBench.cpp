/*
 * Measures whole programs from outside: the time to the first ink, the delay of a pen move,
 * memory, and processor use when idle. A Program object starts one, waits until the board's colour
 * is on the screen, and kills it at the end of its life. Injected pointer input drives it, and
 * pixels grabbed from the screen tell when a result can be seen. Lessons to load are written
 * beforehand by a BenchBoard in this process, which must be gone before a program starts.
 */
#include "BenchBoard.h"
#include "Measuring.h"

#include "foundation/Folders.h"
#include "pages/PageScene.h"
#include "platform/InputInjection.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

#include <QApplication>
#include <QDesktopWidget>

#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <map>
#include <optional>

namespace {

// The bare programs have to paint this very colour, since Program waits for it; in bare/ink.cpp it
// is 0x165445.
const QColor kBoardColor(22, 84, 69);
// Lies on a row that the lessons written below keep free of strokes.
constexpr QPoint kSpot(600, 300);

QColor colorOnScreen(const QPoint& point)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(QApplication::desktop()->winId(), point.x(), point.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

/// Looks again every `pauseMs`, or at once for none.
void waitUntil(const std::function<bool()>& condition, int pauseMs = 1)
{
    // The condition is tested before the first pause, so one that already holds costs no wait.
    for (const QDeadlineTimer limit(30'000); !condition(); QThread::msleep(pauseMs)) {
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

// A program that runs as long as the object lives. Two must not overlap: with the first one's
// colour still at kSpot, the second would seem ready at once.
class Program : public QProcess
{
public:
    /// Returns once it has painted.
    explicit Program(const QString& name, const QStringList& arguments = {})
    {
        start(appDir() + '/' + name, arguments);
        waitUntil([] { return colorOnScreen(kSpot) == kBoardColor; });
    }

    // Waits for the colour to go, so that the next Program does not take this one's last picture
    // for its own.
    ~Program() override
    {
        kill();
        waitForFinished();
        waitUntil([] { return colorOnScreen(kSpot) != kBoardColor; });
    }

    // Draws from x = 500 through 600, 800 and 1000. The button comes up after the ink has shown at
    // kSpot, so the time is that of ink under a pen still down.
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
        // The elapsed time is measured too, since a sleep can last longer than asked.
        const double passed = millisecondsOf([] { QThread::sleep(10); });
        return (cpuMilliseconds() - before) / passed * 100;
    }

    /// After the first paint has settled.
    double residentMebibytes() const
    {
        QThread::sleep(2);
        QFile statm(QString("/proc/%1/statm").arg(processId()));
        if (!statm.open(QIODevice::ReadOnly))
            qFatal("The program has ended");
        // The second field is the number of resident pages: 25,600 pages of 4 KiB make 100 MiB.
        const long pages = statm.readAll().split(' ').value(1).toLong();
        return double(pages) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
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

double timeStart(const QString& name, void (*then)(), const QStringList& arguments = {})
{
    return medianOf(9, [&](int) {
        // Declared outside the timed part, so that the killing and waiting in the destructor is
        // not counted.
        std::optional<Program> program;
        return millisecondsOf([&] {
            program.emplace(name, arguments);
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

/// A one-page lesson of handwriting that leaves the row of the first ink free.
QString lessonOf(int strokes)
{
    static std::map<int, QString> written;
    if (written.count(strokes))
        return written[strokes];
    const QString path = tempPath() + QString("program-%1.iwb").arg(strokes);
    {
        BenchBoard board;
        // Strokes hang up to 40 below their start, so this band ends at y = 200 and the next
        // begins at 420. Ink at kSpot between them could hide the colour that Program waits for.
        board.addStrokes(strokes / 2, {20, 20, 1820, 140});
        board.addStrokes(strokes - strokes / 2, {20, 420, 1820, 500});
        if (!board.view().document().saveTo(path))
            qFatal("The lesson was not saved");
    }
    // Gives the closed board's window its turn to leave the screen, before a Program looks for the
    // same colour there.
    BenchBoard::paint();
    return written[strokes] = path;
}

QColor pageColor(int page)
{
    // Page 0 keeps the colour that Program waits for. The others go through rgb() because
    // comparing QColors also compares their colour model, and a grabbed pixel is RGB. Page 39 has
    // hue 351; page 40 would ask for 360, which is out of range.
    return page == 0 ? kBoardColor : QColor(QColor::fromHsv(page * 9, 160, 150).rgb());
}

/// Pages of handwriting, each of a colour of its own.
QString lessonOfPages(int pages, int strokesEach)
{
    const QString path = tempPath() + QString("program-%1x%2.iwb").arg(pages).arg(strokesEach);
    {
        BenchBoard board;
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                board.view().lesson().newWhitePage();
            board.page().background().setBackgroundColor(pageColor(page));
            board.addStrokes(strokesEach / 2, {20, 20, 1820, 140});
            board.addStrokes(strokesEach - strokesEach / 2, {20, 420, 1820, 500});
        }
        // The lesson is saved while on page 0, whose colour tells Program that it is up.
        board.view().lesson().gotoPage(0);
        if (!board.view().document().saveTo(path))
            qFatal("The lesson was not saved");
    }
    BenchBoard::paint();
    return path;
}

/// Turns the pages with the tool bar's button, each once it is shown.
double mebibytesAfterLeafing(const QString& lesson, int pages)
{
    constexpr QPoint kNextPageButton(1880, 1042);
    // The strokes start at y = 20 or lower, so this row shows the bare page colour.
    constexpr QPoint kAboveTheInk(960, 8);
    const Program tabulo("tabulo", {lesson});
    for (int page = 1; page < pages; ++page) {
        clickAt(kNextPageButton);
        // Waiting for the page's own colour ensures that it was really shown before the next
        // click.
        waitUntil([&] { return colorOnScreen(kAboveTheInk) == pageColor(page); });
    }
    return tabulo.residentMebibytes();
}

void MemoryOf40PagesOfStrokes(benchmark::State& state)
{
    constexpr int kStrokes = 300;
    for ([[maybe_unused]] auto once : state) {
        const double one = mebibytesAfterLeafing(lessonOfPages(1, kStrokes), 1);
        const double many = mebibytesAfterLeafing(lessonOfPages(40, kStrokes), 40);
        state.counters["one_page_MiB"] = one;
        // 40 MiB for 39 more pages is about 1 MiB each.
        reportFigure(state, "more_MiB", many - one, 40);
    }
}
TABULO_FIGURE(MemoryOf40PagesOfStrokes);

void StartToFirstInkWithALesson(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        const QString lesson = lessonOf(2'000);
        reportRatio(state, timeStart("tabulo", Program::drawFirstInk, {lesson}),
                    timeStart("tabulo", Program::drawFirstInk), 1.5);
    }
}
TABULO_FIGURE(StartToFirstInkWithALesson);

void MemoryOfTheEmptyBoard(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        // The temporary Program ends with its statement, so the two do not run side by side.
        const double bare = Program("bare_window").residentMebibytes();
        const double board = Program("tabulo").residentMebibytes();
        state.counters["MiB"] = board;
        state.counters["bare_MiB"] = bare;
        reportFigure(state, "ratio", board / bare, 1.5);
    }
}
TABULO_FIGURE(MemoryOfTheEmptyBoard);

// The target is in MiB: 20 for 2,000 strokes is about 10 KiB a stroke, 80 for 10,000 about 8 KiB.
void memoryOfAShownPage(benchmark::State& state, int strokes, double target)
{
    for ([[maybe_unused]] auto once : state) {
        const QString lesson = lessonOf(strokes);
        const double empty = Program("tabulo").residentMebibytes();
        const double full = Program("tabulo", {lesson}).residentMebibytes();
        state.counters["empty_MiB"] = empty;
        reportFigure(state, "more_MiB", full - empty, target);
    }
}

void MemoryOf2000Strokes(benchmark::State& state)
{
    memoryOfAShownPage(state, 2'000, 20);
}
TABULO_FIGURE(MemoryOf2000Strokes);

void MemoryOf10000Strokes(benchmark::State& state)
{
    memoryOfAShownPage(state, 10'000, 80);
}
TABULO_FIGURE(MemoryOf10000Strokes);

/// The rightmost ink on the pen's row, or -1.
int inkEdge(int row, int from, int to)
{
    const QImage strip = QGuiApplication::primaryScreen()
                             ->grabWindow(QApplication::desktop()->winId(), from, row, to - from, 1)
                             .toImage();
    for (int x = strip.width() - 1; x >= 0; --x) {
        // The board's green has a qGray of exactly 60, so the bare board does not count as ink,
        // but anything darker does.
        if (qGray(strip.pixel(x, 0)) < 60)
            return from + x;
    }
    return -1;
}

/// From a pen move through XTest to the moment its ink is on the screen.
double timePenMove()
{
    constexpr int kRow = 300;
    constexpr int kStep = 12;
    // 80 steps of 12 take the pen from x = 200 to 1160, inside the strip from 150 to 1500 that is
    // searched.
    constexpr int kSteps = 80;
    QPoint pen(200, kRow);
    platform::injectPointerMove(pen);
    platform::injectLeftButton(true);
    const double time = medianOf(kSteps, [&](int) {
        QThread::msleep(15); // a hasty point would be dropped
        // Read before the clock starts. Without ink it is -1, so the first ink counts as progress
        // too.
        const int before = inkEdge(kRow, 150, 1500);
        pen += QPoint(kStep, 0);
        return millisecondsOf([&] {
            platform::injectPointerMove(pen);
            // A pause between looks would round the figure up to a number of pauses: a look at the
            // screen takes less than half a millisecond.
            waitUntil([&] { return inkEdge(kRow, 150, 1500) > before; }, 0);
        });
    });
    platform::injectLeftButton(false);
    return time;
}

// The programs run one after another, each in its own block. The ratio sets the board against
// bare_ink; the time of bare_qt_ink is just shown beside it.
void PenMoveAgainstABareWindow(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        double bare = 0;
        double qt = 0;
        double board = 0;
        {
            const Program program("bare_ink");
            bare = timePenMove();
        }
        {
            const Program program("bare_qt_ink");
            qt = timePenMove();
        }
        {
            const Program program("tabulo");
            QThread::sleep(1);
            board = timePenMove();
        }
        state.counters["bare_qt_ms"] = qt;
        reportRatio(state, board, bare, 1.5);
    }
}
TABULO_FIGURE(PenMoveAgainstABareWindow);

// The target of 0.5 percent is 50 ms of processor time in the 10 seconds watched.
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
        // The board's colour leaving kSpot shows that the click has taken effect, so what is
        // measured next is the state after it.
        waitUntil([] { return colorOnScreen(kSpot) != kBoardColor; });
        reportFigure(state, "percent", tabulo.percentOfACore(), 0.5);
    }
}
TABULO_FIGURE(IdleOverlay);

} // namespace

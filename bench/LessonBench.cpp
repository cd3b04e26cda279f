/*
 * Times the opening and saving of lessons with 2,000 and 10,000 strokes, to see how the times grow
 * and how they compare with each other and with a bare read of the file. timesFor measures a size
 * when it is first asked for and keeps the result, so the figures share measurements and can run
 * in any order. readPlainly walks through the same file with plain Qt types, as the yardstick for
 * opening.
 */
#include "BenchBoard.h"
#include "Measuring.h"

#include "foundation/Folders.h"
#include "pages/PageScene.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QMatrix>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace {

constexpr int kRounds = 5;

struct FileTimes
{
    QString path;
    double open;
    double save; ///< of the lesson just opened
};

// Runs before each timed opening, so that the clock does not take in the clearing of the previous
// lesson.
void startAfresh(BenchBoard& board)
{
    board.view().lesson().reset(Lesson::desktopViewSize());
    // processEvents() leaves deferred deletions alone, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BenchBoard::paint();
}

const FileTimes& timesFor(int strokes)
{
    // References into a std::map stay valid when entries are added, so a caller can hold one
    // result while another size is measured.
    static std::map<int, FileTimes> measured;
    if (measured.count(strokes))
        return measured[strokes];

    BenchBoard board;
    LessonDocument& document = board.view().document();
    const QString path = tempPath() + QString::number(strokes) + ".iwb";
    board.addStrokes(strokes);
    document.saveTo(path);
    const double open = medianOf(kRounds, [&](int) {
        startAfresh(board);
        return millisecondsOf([&] {
            document.openPath(path);
            BenchBoard::paint();
        });
    });
    const double save =
        medianOf(kRounds, [&](int) { return millisecondsOf([&] { document.saveFile(); }); });
    return measured[strokes] = {path, open, save};
}

/// Reads a one-page lesson of pencil strokes into plain Qt values, and paints its pictures.
void readPlainly(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    // The version sets how Qt's types are encoded, so it has to fit the one the lesson was written
    // with.
    in.setVersion(QDataStream::Qt_5_3);
    QImage screen(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&screen);
    // The types decide how many bytes are taken: 4 for a qint32, 8 for a double, 1 for a bool.
    // Variables such as number are overwritten again and again, just to get past fields that are
    // not needed.
    qint32 number, count;
    double real;
    bool flag;
    QColor color;
    QString name;
    QPointF point;
    QPixmap background;

    in >> number >> real >> real >> number >> number >> color >> background >> number >> number
        >> count;
    while (count-- > 0) {
        QRectF rect;
        QMatrix matrix;
        QPainterPath outline, handles, clip, hit;
        QList<QPointF> points;
        QImage raster;
        in >> number >> number >> rect >> color >> number >> number >> real >> number >> real
            >> flag >> real >> matrix >> outline >> handles >> number >> number >> name >> point
            >> flag >> points >> clip >> hit >> raster >> flag >> number;
        // The stored picture is painted where its object lies, so the plain side does drawing work
        // too.
        painter.drawImage(rect.toRect(), raster);
    }
    for (in >> number >> count; count > 0; --count) {
        in >> name >> number >> name;
        // Commands differ in length, so the name decides what to read next. The 2,000-stroke
        // lesson was given 80,000 point commands.
        if (name == "AddPointCommand")
            in >> point >> flag >> number;
        else
            in >> number >> number;
    }
    // One field too many or too few shifts what follows. A good status together with the exact end
    // of the file shows that this layout still fits what is saved.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        qFatal("The plain reader has lost its place");
}

// Five times the strokes may take six times as long, a fifth more than straight growth.
void OpenGrowsWithTheLesson(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, timesFor(10'000).open, timesFor(2'000).open, 6);
}
TABULO_FIGURE(OpenGrowsWithTheLesson);

void SaveGrowsWithTheLesson(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, timesFor(10'000).save, timesFor(2'000).save, 6);
}
TABULO_FIGURE(SaveGrowsWithTheLesson);

void OpenAgainstPlainReading(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        const FileTimes& times = timesFor(2'000);
        const double plain = medianOf(
            kRounds, [&](int) { return millisecondsOf([&] { readPlainly(times.path); }); });
        reportRatio(state, times.open, plain, 2);
    }
}
TABULO_FIGURE(OpenAgainstPlainReading);

void SaveAgainstOpen(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state)
        reportRatio(state, timesFor(2'000).save, timesFor(2'000).open, 1);
}
TABULO_FIGURE(SaveAgainstOpen);

} // namespace

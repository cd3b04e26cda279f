/*
 * Takes the program along the usual way of a lesson, with real windows and files: write, close,
 * save and open again. Each test has an Installation of its own, which all starts within it share,
 * so a lesson saved by one start is there for the next. A start has to end before another begins,
 * except where a test is about two at once.
 */
#include "e2e/Desktop.h"
#include "e2e/Installation.h"
#include "e2e/RunningTabulo.h"

#include <QDataStream>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using desktop::writeAt;

/// A blue page from a 1280 x 720 screen, with a red stroke from (1100, 300) to (1200, 300).
void writeSmallScreenLesson(const QString& path)
{
    constexpr qint32 kStamp = 20160726;
    constexpr qint32 kPencil = 2;
    // The stroke's middle, (1150, 300), is the point that the test looks for once the page is
    // enlarged.
    const QList<QPointF> points{{1100, 300}, {1200, 300}};
    const QRectF rect(1095, 295, 110, 10);
    QPainterPath line(points.first());
    line.lineTo(points.last());
    QPainterPath area;
    area.addRect(rect);
    // The picture has the size of `rect`, 110 x 10: the stroke's 100 with a margin of 5 on every
    // side.
    QImage raster(rect.size().toSize(), QImage::Format_ARGB32);
    raster.fill(Qt::red);

    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_3);
    out << kStamp << 1278.0 << 718.0 << 1;                     // scene size, pages
    out << kStamp << QColor(Qt::blue) << QPixmap() << 71 << 0; // background, id, picture mode
    out << 1 << kPencil;                                       // objects, type
    out << kStamp << rect << QColor(Qt::red) << kPencil << 72; // ..., id
    out << 10.0 << 0 << 1.0 << false << 1.0;              // width, style, opacity, lock, handles
    out << 1.0 << 0.0 << 0.0 << 1.0 << 0.0 << 0.0;        // matrix
    out << line << area;                                  // outline, handle area
    out << 1 << 0 << QString() << QPointF() << false;     // link, position, linked file
    out << points << area << area << raster << true << 1; // ..., finished, painted count
    out << 0 << 0;                                        // tools, log
}

class MainRoadTest : public testing::Test
{
protected:
    static constexpr QPoint kSpot{600, 300};
    static constexpr QPoint kOtherSpot{1700, 800};

    Installation m_installation;
};

} // namespace

TEST_F(MainRoadTest, StrokeSavedAtCloseIsThereAtTheNextStart)
{
    RunningTabulo first(m_installation);
    ASSERT_TRUE(first.showsBoard());
    // The stroke is also the change that makes the program ask before it closes.
    ASSERT_TRUE(writeAt(kSpot));
    ASSERT_TRUE(first.askToClose());
    ASSERT_TRUE(first.agreeToSaveNewLesson());
    // Selects the name that the dialog proposes, so that the typed one replaces it. The ending is
    // not typed, yet the file is expected to have it.
    desktop::press("ctrl+a");
    desktop::type("first lesson");
    desktop::press("Return");
    ASSERT_TRUE(first.exitsCleanly());
    ASSERT_TRUE(QFile::exists(m_installation.homeFile("first lesson.iwb")));

    // The bare name is found because programs are started in the home folder.
    RunningTabulo second(m_installation, {"first lesson.iwb"});
    ASSERT_TRUE(second.showsBoard());
    EXPECT_TRUE(desktop::shows(Qt::black, kSpot));
    second.close();
    EXPECT_TRUE(second.exitsCleanly());
}

TEST_F(MainRoadTest, SecondStartLeavesTheBoardToTheFirst)
{
    RunningTabulo first(m_installation);
    ASSERT_TRUE(first.showsBoard());

    // This second process has to end by itself, with status 0, while `first` still runs for the
    // same user.
    EXPECT_TRUE(RunningTabulo(m_installation).exitsCleanly());
    EXPECT_TRUE(writeAt(kSpot));
}

TEST_F(MainRoadTest, EscapeAtTheQuestionOrTheSaveDialogKeepsTheBoardOpen)
{
    RunningTabulo tabulo(m_installation);
    ASSERT_TRUE(tabulo.showsBoard());
    ASSERT_TRUE(writeAt(kSpot));
    // Escape at the question is a reflex, and returns to the board.
    ASSERT_TRUE(tabulo.askToClose());
    desktop::press("Escape");
    ASSERT_TRUE(tabulo.showsBoard());
    ASSERT_TRUE(tabulo.askToClose());
    ASSERT_TRUE(tabulo.agreeToSaveNewLesson());
    desktop::press("Escape");

    ASSERT_TRUE(tabulo.showsBoard());
    // New ink shows that the board takes input again, and the old stroke that nothing was lost on
    // the way.
    EXPECT_TRUE(writeAt(kOtherSpot));
    EXPECT_TRUE(desktop::shows(Qt::black, kSpot));
}

TEST_F(MainRoadTest, LessonFromASmallerScreenFillsThisOneAlsoAfterASave)
{
    writeSmallScreenLesson(m_installation.homeFile("small.iwb"));

    // The order matters: the first round writes at kOtherSpot and saves, and the second opens that
    // same file.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "as it came");
        RunningTabulo tabulo(m_installation, {"small.iwb"});
        ASSERT_TRUE(tabulo.showsBoard(Qt::blue));
        // From 1278 x 718 to 1918 x 1078 is a factor of about 1.5, which takes the stroke's middle
        // from (1150, 300) to about (1726, 450), within the few pixels that shows() allows.
        EXPECT_TRUE(desktop::shows(Qt::red, {1727, 451}));
        for (const QPoint corner : {QPoint(0, 0), {1919, 0}, {0, 1079}, {1919, 1079}})
            EXPECT_TRUE(desktop::shows(Qt::blue, corner));
        // This spot lies beyond the edges of the smaller screen.
        EXPECT_TRUE(reopened ? desktop::shows(Qt::black, kOtherSpot) : writeAt(kOtherSpot));

        if (reopened) {
            tabulo.close(); // unchanged since it was opened, so nothing is asked
        } else {
            // The lesson already has a file, so Return at the question is enough and no file
            // dialog follows.
            ASSERT_TRUE(tabulo.askToClose());
            desktop::press("Return");
        }
        ASSERT_TRUE(tabulo.exitsCleanly());
    }
}

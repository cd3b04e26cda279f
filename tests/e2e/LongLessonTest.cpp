/*
 * Writes a lesson of 40 pages with 60 strokes each directly in its stored format, then has the
 * running program leaf through it twice, adding a line, erasing it, undoing that and saving on
 * each page. Memory is read at the last page of both passes, so that the two figures compare like
 * with like. The program is then killed and started again on the same file, which shows what the
 * saves had stored.
 */
#include "e2e/Desktop.h"
#include "e2e/Installation.h"
#include "e2e/RunningTabulo.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kPages = 40;
constexpr int kStrokesPerPage = 60;
constexpr QPoint kCorner{960, 20};
constexpr QPoint kEraserButton{935, 1042};
constexpr QPoint kUndoButton{998, 1042};
constexpr QPoint kPenButton{810, 1042};
constexpr QPoint kMenuButton{42, 1042};
constexpr QPoint kSaveItem{84, 728};

// The last page has hue 39 * 9 = 351. A 41st page would reach 360, which fromHsv() refuses, so
// more pages need a smaller step.
QColor pageColor(int page)
{
    return QColor::fromHsv(page * 9, 160, 150);
}

/// Each page has a colour of its own and rows of short strokes below the middle of the screen.
void writeLongLesson(const QString& path)
{
    constexpr qint32 kStamp = 20160726;
    constexpr qint32 kPencil = 2;
    QFile file(path);
    // ASSERT_TRUE returns from the function on failure, so this one has to return void.
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_3);
    // The type of each value decides how many bytes it takes: 1918.0 is a double of eight, 0 an
    // int of four, false a single one. Writing 1 for 1.0 would shift all that follows.
    out << kStamp << 1918.0 << 1078.0 << kPages;
    for (int page = 0; page < kPages; ++page) {
        out << kStamp << pageColor(page) << QPixmap() << page + 1 << 0 << kStrokesPerPage;
        for (int stroke = 0; stroke < kStrokesPerPage; ++stroke) {
            const int column = stroke % 10, row = stroke / 10;
            // Ten strokes to a row, six rows: stroke 59 has column 9 and row 5 and starts at
            // (1450, 900). All stay clear of the lines that the test writes at 250 and 350.
            const QPointF start(100 + 150 * column, 600 + 60 * row);
            const QList<QPointF> points{start, start + QPointF(100, 0)};
            const QRectF rect(start - QPointF(5, 5), QSizeF(110, 10));
            QPainterPath line(points.first());
            line.lineTo(points.last());
            QPainterPath area;
            area.addRect(rect);
            QImage raster(rect.size().toSize(), QImage::Format_ARGB32);
            raster.fill(QColor::fromHsv(stroke * 6, 255, 255));

            // Page ids run from 1 to 40 and stroke ids from 1000 to 40059, so no two are the same.
            out << kPencil << kStamp << rect << QColor(Qt::red) << kPencil
                << 1000 * (page + 1) + stroke;
            out << 10.0 << 0 << 1.0 << false << 1.0;
            out << 1.0 << 0.0 << 0.0 << 1.0 << 0.0 << 0.0;
            out << line << area;
            out << 1 << 0 << QString() << QPointF() << false;
            out << points << area << area << raster << true << 1;
        }
        out << 0 << 0; // tools, log
    }
}

void clickAt(QPoint point)
{
    desktop::tap(point);
}

class LongLessonTest : public testing::Test
{
protected:
    Installation m_installation;
};

} // namespace

TEST_F(LongLessonTest, LeafingThroughTwiceWithEditsHoldsNoMoreAndSavesEveryPage)
{
    writeLongLesson(m_installation.homeFile("long.iwb"));
    // The address sanitizer holds freed memory back for a while, which would look like growth.
    QProcessEnvironment environment = m_installation.environment();
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":quarantine_size_mb=0");
    auto tabulo = std::make_unique<RunningTabulo>(m_installation.programFile("tabulo"),
                                                  QStringList{"long.iwb"}, environment,
                                                  m_installation.home());
    ASSERT_TRUE(tabulo->showsBoard(pageColor(0)));

    double mebibytesAfter[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Each pass writes a line of its own, which survives its eraser through the undo.
        const QPoint spot(600, 250 + 100 * pass);
        for (int page = 0; page < kPages; ++page) {
            SCOPED_TRACE(page);
            ASSERT_TRUE(desktop::shows(pageColor(page), kCorner));
            ASSERT_TRUE(desktop::writeAt(spot));
            clickAt(kEraserButton);
            // The eraser goes along the fresh line and not across it, so the ink at `spot` itself
            // has to vanish.
            desktop::drag(QPolygon({spot - QPoint(60, 0), spot, spot + QPoint(60, 0)}));
            ASSERT_TRUE(desktop::shows(pageColor(page), spot));
            clickAt(kUndoButton);
            ASSERT_TRUE(desktop::shows(Qt::black, spot));
            clickAt(kPenButton);
            clickAt(kMenuButton);
            clickAt(kSaveItem);
            // The next round waits for the new page by its colour. On the last page this press is
            // expected to change nothing, as the check after the loop tells.
            desktop::press("shift+h"); // the next page
        }
        ASSERT_TRUE(desktop::shows(pageColor(kPages - 1), kCorner));
        mebibytesAfter[pass] = tabulo->residentMebibytes();
        // Forty presses for 39 steps back: the surplus one is expected to stay on the first page,
        // where the next pass begins.
        for (int page = 0; page < kPages; ++page)
            desktop::press("shift+g"); // the page before
    }
    // The first pass may fill caches, so only growth after it counts. One 1920 x 1080 picture of
    // 32 bits takes about 8 MiB; keeping one more for each page would add over 300.
    EXPECT_LT(mebibytesAfter[1] - mebibytesAfter[0], 10)
        << mebibytesAfter[0] << " MiB after the first pass";
    tabulo.reset(); // it was saved after the last edit

    RunningTabulo reopened(m_installation, {"long.iwb"});
    ASSERT_TRUE(reopened.showsBoard(pageColor(0)));
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(desktop::shows(pageColor(page), kCorner));
        EXPECT_TRUE(desktop::shows(Qt::black, {600, 250}));
        EXPECT_TRUE(desktop::shows(Qt::black, {600, 350}));
        EXPECT_TRUE(desktop::shows(QColor::fromHsv(0, 255, 255), {150, 600}));
        desktop::press("shift+h");
    }
}

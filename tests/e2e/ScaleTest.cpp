// The board at the display's scale: these run on every screen that the suite is run on, and hold
// each to what the board does on a screen of 1920 x 1080.

#include "e2e/Desktop.h"
#include "e2e/Installation.h"
#include "e2e/RunningTabulo.h"
#include "support/Images.h"
#include "support/Wait.h"

#include <QDataStream>
#include <QPainterPath>

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr QPoint kPenButton{810, 1040};
constexpr QPoint kRedSwatch{624, 658};
constexpr QPoint kWidth3Button{674, 756};
constexpr QPoint kSelectButton{746, 1042};
constexpr QPoint kEraserButton{936, 1042};
constexpr int kLine = 500;

QPolygon levelLine(int left, int right, int y)
{
    QPolygon path;
    for (int x = left; x <= right; x += 10)
        path << QPoint(x, y);
    return path;
}

/// The pixels on the display that blend ink into the board across a level line at `x`.
int blurAcross(QPoint onLine)
{
    const QImage display = displayPixels();
    const QPoint middle = desktop::onDisplay(onLine);
    const int reach = int(10 * desktop::scale());
    return blendedPixels(display, middle.x(), middle.y() - reach, middle.y() + reach, Qt::black,
                         RunningTabulo::kBoardColor);
}

/// The middle of the white on the display within 20 of `point`, on the board; null when none.
QPoint whiteNear(QPoint point)
{
    const QImage display = displayPixels();
    const int reach = int(20 * desktop::scale());
    const QPoint there = desktop::onDisplay(point);
    QPointF sum;
    int count = 0;
    for (int y = there.y() - reach; y <= there.y() + reach; ++y) {
        for (int x = there.x() - reach; x <= there.x() + reach; ++x) {
            if (display.rect().contains(x, y) && display.pixelColor(x, y) == Qt::white) {
                sum += QPointF(x, y);
                ++count;
            }
        }
    }
    return count ? (sum / count / desktop::scale()).toPoint() : QPoint();
}

/// The first and the last ink on a row of the board.
std::pair<int, int> inkEnds(int y)
{
    const QImage display = displayPixels();
    const int row = desktop::onDisplay({0, y}).y();
    int first = -1, last = -1;
    for (int x = 0; x < display.width(); ++x) {
        if (colorsMatch(display.pixelColor(x, row), Qt::black, 24)) {
            last = x;
            if (first < 0)
                first = x;
        }
    }
    return {int(std::lround(first / desktop::scale())), int(std::lround(last / desktop::scale()))};
}

/// Whether a row of the board, from `left` to `right`, shows black ink.
bool inkAlong(int y, int left, int right)
{
    const QImage display = displayPixels();
    const QPoint from = desktop::onDisplay({left, y}), to = desktop::onDisplay({right, y});
    for (int x = from.x(); x <= to.x(); ++x) {
        if (colorsMatch(display.pixelColor(x, from.y()), Qt::black, 24))
            return true;
    }
    return false;
}

/// The sizes that a lesson of one stroke stores.
struct StoredSizes
{
    QSizeF page;
    QRectF rect;
    QList<QPointF> points;
    double penWidth = 0;
    QSize picture;
};

StoredSizes readOneStrokeLesson(const QString& lessonPath)
{
    QFile file(lessonPath);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_3);
    StoredSizes sizes;
    qint32 stamp = 0, pages = 0, number = 0, objects = 0, type = 0, style = 0;
    double width = 0, height = 0, value = 0;
    bool flag = false;
    QColor color;
    QPainterPath path;
    QString text;
    QPointF point;
    in >> stamp >> width >> height >> pages;
    sizes.page = {width, height};
    in >> stamp >> color >> number >> number >> number >> objects; // no page picture
    EXPECT_EQ(objects, 1);
    in >> type >> stamp >> sizes.rect >> color >> type >> number;
    in >> sizes.penWidth >> style >> value >> flag >> value;
    for (int i = 0; i < 6; ++i)
        in >> value;
    in >> path >> path >> number >> number >> text >> point >> flag;
    in >> sizes.points >> path >> path;
    // The stroke's picture: a PNG file, whose header gives its size.
    qint32 hasPicture = 0;
    quint32 length = 0, pictureWidth = 0, pictureHeight = 0;
    char signature[8], chunk[4];
    in >> hasPicture;
    in.readRawData(signature, 8);
    in >> length;
    in.readRawData(chunk, 4);
    in >> pictureWidth >> pictureHeight;
    EXPECT_EQ(hasPicture, 1);
    EXPECT_EQ(QByteArray(chunk, 4), "IHDR");
    sizes.picture = QSize(int(pictureWidth), int(pictureHeight));
    EXPECT_EQ(in.status(), QDataStream::Ok);
    return sizes;
}

class ScaleTest : public testing::Test
{
protected:
    Installation m_installation;
};

} // namespace

TEST_F(ScaleTest, InkEraserAndHandlesLandUnderThePointerAndInkIsSharp)
{
    RunningTabulo tabulo(m_installation);
    ASSERT_TRUE(tabulo.showsBoard());

    // A pen of width 3: its edges lie between the page's pixels, and on a screen of 1080 lines
    // one pixel blends into the board at each. Enlarged from those, the edges would blur over two
    // or more on a finer screen; drawn for it, they blend as little, pen down and lifted.
    desktop::tap(kPenButton);
    desktop::tap(kPenButton);
    ASSERT_TRUE(desktop::shows(Qt::red, kRedSwatch));
    desktop::tap(kWidth3Button);
    desktop::tap(kPenButton);
    ASSERT_TRUE(desktop::shows(RunningTabulo::kBoardColor, kRedSwatch));

    desktop::hold(levelLine(400, 800, kLine));
    ASSERT_TRUE(desktop::shows(Qt::black, {450, kLine}));
    EXPECT_LE(blurAcross({450, kLine}), 2) << "pen down";
    desktop::lift();
    ASSERT_TRUE(waitFor([] { return blurAcross({450, kLine}) <= 2; })) << blurAcross({450, kLine});
    EXPECT_TRUE(desktop::shows(RunningTabulo::kBoardColor, {450, kLine - 8}));

    // A hasty pen's last points are dropped, and smoothing pulls its end back.
    const auto [left, right] = inkEnds(kLine);
    EXPECT_NEAR(left, 400, 2); // the round cap reaches past the first point
    ASSERT_GT(right, 650);
    const int middle = (left + right) / 2;

    // The eraser cuts a gap of about 80 around where it went.
    desktop::tap(kEraserButton);
    QPolygon across;
    for (int y = kLine - 50; y <= kLine + 50; y += 5)
        across << QPoint(600, y);
    desktop::drag(across);
    for (const int x : {565, 600, 635})
        EXPECT_TRUE(desktop::shows(RunningTabulo::kBoardColor, {x, kLine})) << x;
    for (const int x : {530, 670})
        EXPECT_TRUE(desktop::shows(Qt::black, {x, kLine})) << x;

    // The turning handle is drawn above the middle of the stroke, and is there to be taken: turned
    // a quarter, the stroke stands upright.
    desktop::tap(kSelectButton);
    desktop::tap({450, kLine});
    QPoint handle;
    ASSERT_TRUE(waitFor([&] { return !(handle = whiteNear({middle, 478})).isNull(); }));
    EXPECT_NEAR(handle.x(), middle, 2);
    EXPECT_NEAR(handle.y(), 478, 2);
    QPolygon turn;
    for (int step = 0; step <= 10; ++step)
        turn << handle + QPoint(10 * step, 2 * step);
    turn << QPoint(handle.x() + 100, kLine);
    desktop::drag(turn);
    EXPECT_TRUE(waitFor([] { return inkAlong(370, 560, 640); }))
        << "handle at " << handle.x() << "," << handle.y() << "; ink on the line from "
        << inkEnds(kLine).first << " to " << inkEnds(kLine).second;
    EXPECT_FALSE(inkAlong(kLine, 420, 480));
}

TEST_F(ScaleTest, LessonStoresThePagesSizesWhateverTheScale)
{
    RunningTabulo tabulo(m_installation);
    ASSERT_TRUE(tabulo.showsBoard());
    desktop::drag(levelLine(500, 700, 300));
    ASSERT_TRUE(desktop::shows(Qt::black, {600, 300}));
    ASSERT_TRUE(tabulo.askToClose());
    ASSERT_TRUE(tabulo.agreeToSaveNewLesson());
    desktop::press("ctrl+a");
    desktop::type("sizes");
    desktop::press("Return");
    ASSERT_TRUE(tabulo.exitsCleanly());

    const StoredSizes sizes = readOneStrokeLesson(m_installation.homeFile("sizes.iwb"));
    EXPECT_EQ(sizes.page, QSizeF(1918, 1078));
    ASSERT_FALSE(sizes.points.isEmpty());
    // Where the pointer went on the page, not on the display; the filter of hasty points and the
    // smoothing may leave the end of a quick drag short, the more so on a busy machine.
    QPolygonF points;
    for (const QPointF& point : sizes.points)
        points << point;
    const QRectF box = points.boundingRect();
    EXPECT_NEAR(box.left(), 500, 1);
    EXPECT_GT(box.right(), 600);
    EXPECT_LE(box.right(), 701);
    EXPECT_NEAR(box.top(), 300, 1);
    EXPECT_NEAR(box.bottom(), 300, 1);
    const double margin = sizes.penWidth + 5;
    EXPECT_EQ(sizes.rect, box.adjusted(-margin, -margin, margin, margin));
    EXPECT_EQ(sizes.picture, sizes.rect.size().toSize());
}

TEST_F(ScaleTest, BoardOnALargeScreenTakesItsScaleUnasked)
{
    QProcessEnvironment environment = m_installation.environment();
    environment.remove("QT_SCALE_FACTOR");
    RunningTabulo tabulo(m_installation.programFile("tabulo"), {}, environment,
                         m_installation.home());
    ASSERT_TRUE(tabulo.showsBoard());
    EXPECT_TRUE(desktop::shows(Qt::white, {900, 1013})); // the tool bar, where it belongs
    EXPECT_TRUE(desktop::writeAt({600, 300}));
}

#include "support/BoardFixture.h"
#include "support/Images.h"
#include "support/Wait.h"

namespace {

constexpr int kRow = 300;

class InkAheadTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        QTest::qWait(100); // for the first paint to have reached the screen
    }

    /// The display's own pixels of the rows around the pen's.
    QImage band() const
    {
        const double ratio = view.devicePixelRatioF();
        return displayPixels().copy(
            QRectF(0, (kRow - 20) * ratio, 1920 * ratio, 40 * ratio).toAlignedRect());
    }

    struct Drawn
    {
        QImage ahead;   ///< before the board painted again
        QImage painted; ///< once it has painted, the pen still down
    };

    /// Draws along the pen's row, rising by `rise` from start to end, and gives the band twice.
    /// A stroke that has joined the page draws itself, not the buffer's ink.
    Drawn draw(int from, int to, double rise = 0)
    {
        QList<QPointF> points;
        for (int x = from; x <= to; x += 40)
            points.append({double(x), kRow + rise / 2 - rise * (x - from) / (to - from)});
        holdAndMove(view, points);
        Drawn bands{band(), {}};
        bands.painted = painted(bands.ahead);
        sendMouse(view, QEvent::MouseButtonRelease, points.last());
        return bands;
    }

    /// Waits for the board's paint to have reached the screen, and gives the band then.
    QImage painted(const QImage& before) const
    {
        // The paint may well show nothing new.
        (void)waitFor([&] { return band() != before; }, 500);
        QTest::qWait(50);
        return band();
    }
};

// Whatever is opaque in the pen's ink is on the screen before the event loop turns again, in the
// very pixels that the board's paint then gives it; a translucent pen's waits for the paint.
TEST_F(InkAheadTest, OpaqueInkShowsBeforeThePaintAsThePaintShowsIt)
{
    // A level stroke's rows repeat one another; a slanting one's runs move along at every row.
    const struct
    {
        ActionId pen;
        double rise;
        bool ahead;
    } cases[] = {{ActionId::Pencil, 0, true},
                 {ActionId::Pencil, 25, true},
                 {ActionId::SoftPen, 0, true},
                 {ActionId::SoftPen, -25, true},
                 {ActionId::Highlighter, 0, false}};
    const QImage blank = band();
    for (const auto& drawn : cases) {
        SCOPED_TRACE(
            QString("pen %1, rising %2").arg(int(drawn.pen)).arg(drawn.rise).toStdString());
        command(drawn.pen);
        const auto [ahead, after] = draw(100, 900, drawn.rise);
        int shown = 0;
        int wrong = 0;
        for (int y = 0; y < blank.height(); ++y) {
            for (int x = 0; x < blank.width(); ++x) {
                if (ahead.pixel(x, y) != blank.pixel(x, y)) {
                    ++shown;
                    wrong += ahead.pixel(x, y) != after.pixel(x, y);
                }
            }
        }
        EXPECT_EQ(shown > 0, drawn.ahead) << shown;
        EXPECT_EQ(wrong, 0);
        command(ActionId::Undo);
        EXPECT_TRUE(imagesMatch(painted(after), blank));
    }
}

// A panel over the board, or the plates of a tool bar that covers it whole, keep their pixels.
TEST_F(InkAheadTest, InkAheadStaysOffWhatCoversTheBoard)
{
    const QPoint onView = view.viewport()->mapTo(&view, QPoint());
    auto* panel = new QWidget(&view);
    panel->setGeometry(QRect(200, kRow - 30, 150, 60).translated(onView));
    panel->setAutoFillBackground(true);
    auto* toolbar = new QWidget(&view);
    toolbar->setGeometry(view.rect());
    toolbar->setAutoFillBackground(true);
    const QRect plate = QRect(500, kRow - 10, 100, 20).translated(onView);
    toolbar->setMask(plate);
    panel->show();
    toolbar->show();
    QTest::qWait(100);

    const QImage blank = band();
    const QImage ahead = draw(100, 900).ahead;
    // In the band's pixels.
    const auto inBand = [this](const QRect& onScreen) {
        const double ratio = view.devicePixelRatioF();
        return QRectF(QPointF(onScreen.x(), onScreen.y() - (kRow - 20)) * ratio,
                      QSizeF(onScreen.size()) * ratio)
            .toAlignedRect();
    };
    const QRect covered[] = {QRect(panel->mapToGlobal(QPoint()), panel->size()),
                             QRect(view.mapToGlobal(plate.topLeft()), plate.size())};
    for (const QRect& area : covered) {
        SCOPED_TRACE(area.x());
        EXPECT_TRUE(imagesMatch(ahead.copy(inBand(area)), blank.copy(inBand(area))));
    }
    const QRect open(view.viewport()->mapToGlobal(QPoint(650, kRow - 5)), QSize(200, 10));
    EXPECT_FALSE(imagesMatch(ahead.copy(inBand(open)), blank.copy(inBand(open))));
}

} // namespace

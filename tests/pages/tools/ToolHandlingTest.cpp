/*
 * Runs each handling test once with the mouse and once with a finger. The fixture's pull, swing,
 * tap and pressButton all end in trace, which is overridden here to choose the hand. Points are in
 * the tool's own coordinates, while what it draws is caught by watch in the page's. Many tests
 * save and reopen the lesson halfway and go on with the tool's twin, so that a state lost in the
 * record shows in the later steps; from then on the earlier reference must not be used.
 */
#include "ToolFixture.h"

#include "pages/history/PageHistory.h"
#include "pages/tools/Compasses.h"
#include "pages/tools/Protractor.h"
#include "pages/tools/Ruler.h"
#include "pages/tools/SearchLight.h"
#include "support/Fingers.h"
#include "support/Images.h"
#include "support/Wait.h"

#include <QMenu>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

enum class Hand { Mouse, Finger };

// GoogleTest finds this by its name and signature, and PrintToStringParamName makes the end of
// each test's name from it, so the text has to be a valid part of a name.
void PrintTo(Hand hand, std::ostream* out)
{
    *out << (hand == Hand::Mouse ? "Mouse" : "Finger");
}

class ToolHandlingTest : public ToolFixture, public testing::WithParamInterface<Hand>
{
protected:
    void trace(const QList<QPointF>& points) override
    {
        if (GetParam() == Hand::Mouse)
            return drag(view, points);
        Fingers fingers(view);
        // The first point puts the finger down and the later ones move it, so a single point makes
        // a tap.
        for (const QPointF& point : points)
            fingers.put({{0, point}});
        fingers.liftAll();
    }

    /// Keeps the two ends of what the tool draws in `start` and `end`.
    void watch(const Instrument& tool)
    {
        QObject::connect(&tool, &Instrument::addLine, [this](QPointF pt1, QPointF pt2) {
            start = pt1;
            end = pt2;
        });
        // A closed figure ends where it began, so `start` and `end` are then equal.
        QObject::connect(&tool, &Instrument::addFigure, [this](const QPainterPath& path) {
            figure = path;
            start = path.elementAt(0);
            end = path.currentPosition();
        });
    }

    void chooseFromMenu(const Protractor& protractor, const QString& text)
    {
        tap(protractor, {370, 310});
        // The menu pops up once the window system has shown it, which takes longer under load.
        QMenu* menu = nullptr;
        ASSERT_TRUE(waitFor([&] {
            return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
        }));
        for (QAction* action : menu->actions()) {
            // The entry is clicked with the mouse for either hand; only the tap that opens the
            // menu follows the parameter.
            if (action->text() == text)
                return QTest::mouseClick(menu, Qt::LeftButton, {},
                                         menu->actionGeometry(action).center());
        }
        FAIL() << "no entry " << text.toStdString();
    }

    void expectClosed(BaseTool& tool, const std::function<void()>& close)
    {
        // The tool leaves the page's list at once, but the object may live until the event loop
        // turns, so its end is waited for.
        const QPointer<BaseTool> watched(&tool);
        close();
        EXPECT_THAT(page().tools().tools(), IsEmpty());
        EXPECT_TRUE(waitFor([&] { return watched.isNull(); }));
    }

    QColor colorAt(int x, int y) { return rendered(page()).pixelColor(x, y); }

    const QColor board{22, 84, 69};
    const QColor grey{125, 125, 125};
    QPointF start;
    QPointF end;
    QPainterPath figure;
};

INSTANTIATE_TEST_SUITE_P(By, ToolHandlingTest, testing::Values(Hand::Mouse, Hand::Finger),
                         testing::PrintToStringParamName());

TEST_P(ToolHandlingTest, RulerIsSlidTurnedStretchedAndDrawnAlong)
{
    auto& ruler = place<Ruler>(ActionId::Ruler);
    EXPECT_EQ(ruler.geometry(), QRectF(480, 360, 960, 125));

    // 900 less would leave 60 of the 960, so the width stops at 250. The grip stays 29 from the
    // right end, which puts it at 221 for the next pull.
    pull(ruler, {931, 96}, {31, 96});
    EXPECT_EQ(ruler.size().width(), 250);
    pull(ruler, {221, 96}, {571, 96});
    EXPECT_EQ(ruler.size().width(), 600);

    swing(ruler, {530, 96}, {0, 25}, 45);
    // The pivot stays where it was before the turn: (480 + 0, 360 + 25).
    EXPECT_THAT(ruler.mapToScene(QPointF(0, 25)), IsAbout(QPointF(480, 385)));
    // A pixel at a time, which is less than one along either of the turned ruler's axes.
    const QPointF body = ruler.mapToScene(QPointF(200, 80)).toPoint();
    trace(pointsAlong(body, body + QPointF(100, 0), 100));
    // Handling a tool leaves nothing on the page and nothing to undo; only what it draws does.
    EXPECT_THAT(page().objects(), IsEmpty());
    EXPECT_FALSE(page().history().canUndo());

    auto& twin = reopened(ruler);
    EXPECT_EQ(twin.size().width(), 600);
    watch(twin);
    pull(twin, {100, 30}, {700, 90});
    // The slide has brought the pivot to (580, 385). The line keeps to the edge though the hand
    // drifts 60 away from it, and runs on past the ruler's end at 600: 700 along at 45 degrees is
    // 495 each way, about (1075, 880).
    EXPECT_THAT(start, IsAbout(QPointF(652, 454)));
    EXPECT_THAT(end, IsAbout(QPointF(1076, 879)));
    ASSERT_THAT(page().objects(), SizeIs(1));
    EXPECT_EQ(page().objects().first()->objectType(), ObjectType::Line);
    command(ActionId::Undo);
    EXPECT_THAT(page().objects(), IsEmpty());

    expectClosed(twin, [&] { tap(twin, {489, 96}); });
}

TEST_P(ToolHandlingTest, RulerMeasuresBetweenMarkersThatStayOnIt)
{
    auto& ruler = place<Ruler>(ActionId::Ruler);
    // Both markers start near x = 14, and the height of the press decides which one is taken. A
    // pull of 130 at 40 to the unit reads 3.25.
    pull(ruler, {14, 75}, {144, 75});
    EXPECT_EQ(ruler.lengthText(), "3.25");
    pull(ruler, {14, 98}, {-200, 98});
    pull(ruler, {142, 75}, {1300, 75});
    // The pulls aim beyond both ends, and the markers stop at 12 and 959.
    EXPECT_EQ(ruler.lengthText(), QString::number((959 - 12) / 40.0, 'f', 2));

    const QImage withLength = rendered(page());
    // The button is a toggle: the second tap brings back the very picture from before the first,
    // so the markers have kept their places.
    tap(ruler, {790, 96});
    EXPECT_FALSE(imagesMatch(rendered(page()), withLength));
    tap(ruler, {790, 96});
    EXPECT_TRUE(imagesMatch(rendered(page()), withLength));
}

TEST_P(ToolHandlingTest, SetSquareIsResizedByItsCornersAndDrawsAlongBothLegs)
{
    auto& square = place<Instrument>(ActionId::Triangles);
    EXPECT_EQ(square.geometry(), QRectF(640, 360, 960, 540));

    pull(square, {915, 32}, {115, 32});
    pull(square, {32, 495}, {32, 95});
    // The pulls would leave 160 x 140, so both sides stop at 300.
    EXPECT_EQ(square.size(), QSizeF(300, 300));
    pull(square, {100, 100}, {200, 50});
    swing(square, {199, 75}, {20, 20}, 90);

    auto& twin = reopened(square);
    EXPECT_EQ(twin.size(), QSizeF(300, 300));
    watch(twin);
    pull(twin, {30, 30}, {220, 0}); // where the bands overlap, the top one draws
    // The move and the quarter turn about (20, 20) take the tool's (x, y) to (780 - y, 310 + x).
    // The top leg draws at about y = 18, so x = 30 gives (762, 340).
    EXPECT_THAT(start, IsAbout(QPointF(762, 340)));
    EXPECT_THAT(end, IsAbout(QPointF(762, 530)));
    pull(twin, {10, 120}, {60, 220});
    // The left leg draws at about x = 18, so y = 120 gives (660, 328).
    EXPECT_THAT(start, IsAbout(QPointF(660, 328)));
    EXPECT_THAT(end, IsAbout(QPointF(560, 328)));
    EXPECT_THAT(page().objects(), SizeIs(2));

    expectClosed(twin, [&] { tap(twin, {159, 75}); });
}

TEST_P(ToolHandlingTest, ReopenedTurnedProtractorDrawsWhereItIsTraced)
{
    const QPointF centre(370, 370);
    auto& protractor = place<Protractor>(ActionId::Protractor);
    EXPECT_EQ(protractor.geometry(), QRectF(590, 310, 740, 740));
    pull(protractor, {330, 350}, {230, 250});
    swing(protractor, {250, 250}, centre, 60);
    // The grip goes from (-180, -240) to (-90, -120) off the centre, or from 300 away to 150.
    pull(protractor, {190, 130}, {280, 250}); // to half its size

    auto& twin = reopened(protractor);
    EXPECT_THAT(twin.mapToScene(centre), IsAbout(QPointF(860, 580)));
    watch(twin);
    // On the rim of radius 350, 30 degrees above the left end of the diameter: 350 cos 30 = 303
    // and 350 sin 30 = 175. The turn by 60 has brought this point straight above the centre, where
    // the arc begins.
    const QPointF reading30(370 - 303, 370 - 175);
    swing(twin, reading30, centre, 90);
    EXPECT_THAT(start, IsAbout(QPointF(860, 580 - 175)));
    EXPECT_THAT(end, IsAbout(QPointF(860 + 175, 580)));
    EXPECT_THAT(figure.pointAtPercent(0.5), IsAbout(QPointF(860 + 124, 580 - 124)));

    chooseFromMenu(twin, "Fan Shape");
    swing(twin, reading30, centre, 90);
    EXPECT_THAT(start, IsAbout(QPointF(860, 580)));
    // The fan is closed through the centre, so it begins and ends there.
    EXPECT_EQ(start, end);
    EXPECT_TRUE(figure.contains(QPointF(900, 540)));

    chooseFromMenu(twin, "Angle");
    swing(twin, reading30, centre, 90);
    // Two legs of 175 each, without the arc.
    EXPECT_NEAR(figure.length(), 2 * 175, 6);
    EXPECT_THAT(page().objects(), SizeIs(3));

    expectClosed(twin, [&] { chooseFromMenu(twin, "Close"); });
}

TEST_P(ToolHandlingTest, ProtractorArmsGoBelowTheDiameterOnlyInTheFullForm)
{
    const QPointF centre(370, 370);
    auto& protractor = place<Protractor>(ActionId::Protractor);
    EXPECT_EQ(protractor.angleText(), "90.0");
    // This arm lies on the diameter's left end and would go below it; the next one, upright, would
    // pass the right end by 45. Both stop at the diameter, 180 apart.
    swing(protractor, {11, 370}, centre, -45);
    swing(protractor, {370, 11}, centre, 135);
    EXPECT_EQ(protractor.angleText(), "180.0");

    chooseFromMenu(protractor, "Round");
    swing(protractor, {729, 370}, centre, 90);
    // In the full form the right arm goes on to point straight down, a quarter turn more.
    EXPECT_EQ(protractor.angleText(), "270.0");
    chooseFromMenu(protractor, "Round");
    // Back in the half form, the arm below the diameter is brought up to it again.
    EXPECT_EQ(protractor.angleText(), "180.0");

    EXPECT_FALSE(protractor.contains({370, 600}));
    chooseFromMenu(protractor, "Round");
    EXPECT_TRUE(reopened(protractor).contains({370, 600}));
}

TEST_P(ToolHandlingTest, CompassesAreOpenedAndDrawAboutTheirNeedle)
{
    auto& compasses = place<Compasses>(ActionId::Compasses);
    const auto needle = [&] { return compasses.mapToScene(compasses.needleTip()); };
    const auto pencil = [&] { return compasses.mapToScene(compasses.pencilTip()); };
    EXPECT_THAT(needle(), IsAbout(QPointF(640 + 430, 360 + 356)));

    swing(compasses, {541, 270}, {482, 85}, -20);
    const double radius = QLineF(needle(), pencil()).length();
    EXPECT_NEAR(radius, 261, 4);

    watch(compasses);
    // Both tips are kept as they are before the swing, since the lambdas give the present ones.
    const QPointF pivot = needle();
    const QPointF from = pencil();
    swing(compasses, compasses.pencilTip() + QPointF(-6, -50), compasses.needleTip(), 90);
    EXPECT_THAT(needle(), IsAbout(pivot));
    EXPECT_THAT(start, IsAbout(from));
    EXPECT_THAT(end, IsAbout(pencil()));
    EXPECT_NEAR(figure.length(), radius * M_PI / 2, 4);
    // Clockwise from the needle's right, a quarter turn ends below it, as y grows downwards.
    EXPECT_GT(end.y(), pivot.y() + 200);
    EXPECT_THAT(page().objects(), SizeIs(1));

    // Held by the head, the compasses turn about the needle; held a little lower, they are moved
    // whole.
    swing(compasses, {480, 20}, compasses.needleTip(), -45);
    EXPECT_THAT(needle(), IsAbout(pivot));
    pull(compasses, {455, 60}, {355, 60});
    EXPECT_NEAR(QLineF(needle(), pivot).length(), 100, 2);

    // Taken before the lesson is reopened, so the tap finds the twin's button only if the twin is
    // back in the same place.
    const QPointF closeButton = compasses.mapToScene(QPointF(480, 60));
    expectClosed(reopened(compasses), [&] { trace({closeButton}); });
}

TEST_P(ToolHandlingTest, CurtainIsPulledByItsGripsAndRestyled)
{
    auto& curtain = place(ActionId::Curtain);
    EXPECT_EQ(curtain.geometry(), QRectF(0, 0, 1920, 1080));
    pull(curtain, {1900, 540}, {900, 540});
    pull(curtain, {460, 1060}, {460, 660});
    pull(curtain, {460, 20}, {460, 120});
    EXPECT_EQ(curtain.geometry(), QRectF(0, 100, 920, 580));
    pull(curtain, {20, 290}, {820, 290});
    // Pulling the left edge by 800 would leave 120 of the 920. The width stops at 200 while the
    // left edge still follows the hand, so the right one is pushed on to 1000.
    EXPECT_EQ(curtain.geometry(), QRectF(800, 100, 200, 580));
    pull(curtain, {100, 100}, {50, 200});
    EXPECT_EQ(colorAt(850, 300), grey);
    EXPECT_EQ(colorAt(1000, 300), board);

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.filePath("sky.png")));
    dialogs.expectFile(folder.filePath("sky.png"));
    pressButton(curtain, "image");
    // The cancelled colour dialog must leave the picture in place, which the twin shows below.
    dialogs.expectAndCancel();
    pressButton(curtain, "color");

    auto& twin = reopened(curtain);
    EXPECT_EQ(twin.geometry(), QRectF(750, 200, 200, 580));
    EXPECT_EQ(colorAt(850, 300), QColor(Qt::blue));
    dialogs.expectColor(Qt::red);
    pressButton(twin, "color");
    EXPECT_EQ(colorAt(850, 300), QColor(Qt::red));

    expectClosed(twin, [&] { pressButton(twin, "close"); });
}

TEST_P(ToolHandlingTest, SpotlightIsMovedResizedAndMadeRound)
{
    auto& light = place<SearchLight>(ActionId::SearchLight);
    EXPECT_EQ(light.opening(), QRectF(810, 390, 300, 300));
    pull(light, {802, 540}, {902, 540});
    EXPECT_EQ(light.opening(), QRectF(910, 390, 200, 300));
    pull(light, {1117, 540}, {717, 540}, 1);
    // The width would become -200, so it stops at 10 with the left edge held.
    EXPECT_EQ(light.opening(), QRectF(910, 390, 10, 300));
    pull(light, {927, 697}, {1117, 597});
    pull(light, {1500, 500}, {690, 210});
    // The corner has made the opening 200 x 200 at (910, 390), and the pull on the cover moves it
    // by (-810, -290).
    EXPECT_EQ(light.opening(), QRectF(100, 100, 200, 200));
    EXPECT_EQ(colorAt(105, 105), board);
    EXPECT_EQ(colorAt(92, 200), QColor(Qt::green));

    pressButton(light, "round");
    // 5 px in from the square's corner is 134 from its centre, outside the circle of radius 100.
    EXPECT_EQ(colorAt(105, 105), grey);
    auto& twin = reopened(light);
    // The round form is kept in the record, but the opening is back in the middle of the screen.
    EXPECT_EQ(colorAt(960, 540), board);
    EXPECT_EQ(colorAt(815, 395), grey);
    pressButton(twin, "square");
    EXPECT_EQ(colorAt(815, 395), board);

    expectClosed(twin, [&] { pressButton(twin, "close"); });
}

} // namespace

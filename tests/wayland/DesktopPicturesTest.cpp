/*
 * Checks which layers of the screen end up in captures, the magnifier, the phone's stream,
 * recordings and overlay screenshots. Colours tell the layers apart: the desktop is blue, the
 * board's page orange with a red patch in its middle. Blue where the board stood means that it
 * stepped aside for the picture, orange or red that it was caught. The board's tests share one
 * set-up, while the overlay's test opens a window of its own. Positions are in points on a screen
 * of 1920 by 1080, and pictures that went through a codec are compared more loosely.
 */
#include "Compositor.h"

#include "app/WindowFixture.h"
#include "e2e/Desktop.h"
#include "elements/content/ImageObject.h"
#include "foundation/widgets/ToolbarEx.h"
#include "media/Capturer.h"
#include "media/Magnifier.h"
#include "media/RecordToolBar.h"
#include "media/Videos.h"
#include "net/phone/MobileServer.h"
#include "pages/PageBackground.h"
#include "pages/PageEditor.h"
#include "platform/InputInjection.h"
#include "platform/PortalPictures.h"
#include "platform/RecorderProtocol.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "support/Windows.h"
#include "views/overlay/PPT_GraphicsView.h"
#include "views/overlay/PPT_View.h"
#include "views/overlay/Screenshots.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QNetworkDatagram>
#include <QStandardPaths>
#include <QUdpSocket>

using testing::HasSubstr;

namespace {

// Neither is a colour that the board or its tools paint.
constexpr QRgb kDesktop = qRgb(51, 102, 204);
constexpr QRgb kPage = qRgb(230, 140, 20);
// Around the middle of the screen: its center() is (959, 539), and it ends about 20 points from
// there on each side.
constexpr QRect kRedPatch(940, 520, 40, 40);
// JPEG and MPEG-4 blur colours a little.
constexpr int kCodecTolerance = 24;

QPixmap filled(const QSize& size, const QColor& color)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

/// A live picture of the desktop may tell the teacher once that it comes from screenshots, where
/// the desktop's screen sharing can't start; it must say nothing else.
void expectAtMostTheScreenshotNotice(const QStringList& notices)
{
    EXPECT_LE(notices.size(), 1);
    for (const QString& notice : notices)
        EXPECT_THAT(notice.toStdString(), HasSubstr("screenshots"));
}

/// The board over a desktop of a known colour, which the compositor alone can see.
class WaylandBoardTest : public WindowFixture
{
protected:
    // The desktop gets its colour before the board covers it. The final wait matters to every test
    // of this fixture: until the patch is on the output, a picture could still show what was there
    // before.
    void SetUp() override
    {
        compositor::paintDesktop(kDesktop);
        WindowFixture::SetUp();
        lesson.newPage(kPage)->editor().addImage(filled(kRedPatch.size(), Qt::red), kRedPatch);
        view.currentPage()->clearSelection();
        ASSERT_TRUE(compositor::shows(Qt::red, kRedPatch.center()));
    }

    // All four must hold at the same moment, since the window may be active again before it is
    // full screen or has its tool bar back.
    bool boardIsBack() const
    {
        return waitFor([this] {
            return !shown<Capturer>() && window.isActiveWindow() && window.isFullScreen()
                   && window.mainToolbar()->isVisible();
        });
    }
};

TEST_F(WaylandBoardTest, ScreenPageAndScreenCaptureShowTheDesktopBehindTheBoard)
{
    // The new screen page becomes the current one, so the way back to the page with the patch is
    // kept here.
    const int board = lesson.currentIndex();
    window.actionClicked(ActionId::NewScreenPage);
    const QImage page = view.currentPage()->background().backgroundImage().image();
    ASSERT_EQ(page.size(), QSize(1920, 1080));
    EXPECT_TRUE(colorsMatch(page.pixelColor(300, 300), kDesktop, 8));
    // The patch covers this point on the board, so blue here shows that the board was out of the
    // way when the picture was taken.
    EXPECT_TRUE(colorsMatch(page.pixelColor(kRedPatch.center()), kDesktop, 8));

    lesson.gotoPage(board);
    window.actionClicked(ActionId::CaptureScreen);
    Capturer* capturer = shown<Capturer>();
    ASSERT_TRUE(capturer);
    capturer->findChild<ToolbarEx*>()->findAction(ActionId::CaptureFullScreen)->trigger();
    ASSERT_TRUE(boardIsBack());
    const ObjectList objects = view.currentPage()->objects();
    // The patch from SetUp() and the new capture, which is added last.
    ASSERT_EQ(objects.size(), 2);
    const auto* captured = qobject_cast<ImageObject*>(objects.last());
    ASSERT_TRUE(captured);
    const QImage pixels = captured->pixmap().image();
    EXPECT_TRUE(colorsMatch(pixels.pixelColor(kRedPatch.center()), kDesktop, 8));
}

TEST_F(WaylandBoardTest, MagnifierEnlargesTheBoardBeneathIt)
{
    window.actionClicked(ActionId::Magnifier);
    auto* magnifier = shown<Magnifier>();
    ASSERT_TRUE(magnifier);
    ASSERT_TRUE(waitFor([magnifier] { return magnifier->isActiveWindow(); }));
    for (int i = 0; i < 5; ++i)
        magnifier->findChild<ToolbarEx*>()->findAction(ActionId::ZoomIn)->trigger();
    // The patch ends about 20 points from its centre. Red at 70 and the page's colour at 95
    // therefore put the magnification between roughly 3.5 and 4.75. Green is in neither the patch
    // nor the page, so at 158 it is the magnifier's own.
    EXPECT_TRUE(compositor::shows(Qt::red, kRedPatch.center() + QPoint(70, 0)));
    EXPECT_TRUE(compositor::shows(kPage, kRedPatch.center() + QPoint(95, 0)));
    EXPECT_TRUE(compositor::shows(Qt::green, kRedPatch.center() + QPoint(158, 0)));
    // The rest of the screen shows through.
    EXPECT_TRUE(compositor::shows(kPage, {300, 300}));
    view.closeMagnifier();
}

TEST_F(WaylandBoardTest, LockHidesEverythingUntilItsPictureIsPressed)
{
    emit view.blackScreen();
    EXPECT_TRUE(compositor::shows(Qt::black, {300, 300}, 0));
    EXPECT_TRUE(compositor::shows(Qt::black, kRedPatch.center(), 0));
    // Around the point tapped next, something other than black must show: the picture that unlocks
    // the board.
    EXPECT_FALSE(platform::isAllBlack(compositor::pictureOf({900, 940, 120, 140})));

    desktop::tap({960, 1000});
    EXPECT_TRUE(compositor::shows(Qt::red, kRedPatch.center()));
}

TEST_F(WaylandBoardTest, PhoneSeesTheBoardAndWritesOnIt)
{
    enum { Connect = 1, Pointer = 3, DesktopFrame = 6 };
    enum { Press = 1, Release, Move };
    enum { Whole = 1, First };
    MobileServer server;
    QStringList notices;
    QObject::connect(&server, &MobileServer::desktopNotice,
                     [&](const QString& text) { notices << text; });
    server.setAdmitting(true);
    QUdpSocket phone;
    // Bound before the greeting is written, because the greeting tells the server which port to
    // send frames to.
    ASSERT_TRUE(phone.bind(QHostAddress(QHostAddress::LocalHost)));
    QByteArray connect;
    QDataStream(&connect, QIODevice::WriteOnly)
        << qint32(Connect) << qint32(phone.localPort()) << qint32(960) << qint32(540);
    phone.writeDatagram(connect, QHostAddress::LocalHost, server.port());

    QList<QImage> frames;
    QByteArray jpeg;
    int total = -1;
    ASSERT_TRUE(waitFor([&] {
        while (phone.hasPendingDatagrams()) {
            qint32 type, part, value, boardPort;
            QByteArray data;
            QDataStream(phone.receiveDatagram().data()) >> type >> part >> value >> boardPort
                >> data;
            EXPECT_EQ(type, DesktopFrame);
            // A frame comes whole or in parts. The first part carries the size of the complete
            // JPEG in `value`, and later ones are appended until that size is reached: with 3000
            // bytes in parts of 1400, 1400 and 200, the buffer grows to 1400, 2800 and 3000 and is
            // then decoded. The exchange leaves it empty for the next frame.
            if (part == Whole || part == First)
                total = part == Whole ? data.size() : value;
            jpeg = part == Whole || part == First ? data : jpeg + data;
            if (jpeg.size() == total)
                frames << QImage::fromData(std::exchange(jpeg, {}), "JPG");
        }
        return frames.size() >= 3;
    }));
    for (const QImage& frame : frames) {
        ASSERT_EQ(frame.size(), QSize(960, 540));
        EXPECT_TRUE(colorsMatch(frame.pixelColor(150, 150), kPage, kCodecTolerance));
        // Halved, the patch's centre is (480, 270), well inside the patch, which is only 20 pixels
        // wide in this picture; hence the wide tolerance for colours that bleed in from its edges.
        EXPECT_TRUE(colorsMatch(frame.pixelColor(kRedPatch.center() / 2), Qt::red, 60));
    }
    // Notices still waiting in the event queue are delivered before they are counted.
    QCoreApplication::processEvents();
    expectAtMostTheScreenshotNotice(notices);

    // The phone's screen is half the desktop's.
    const auto point = [&](int action, int x) {
        QByteArray datagram;
        QDataStream(&datagram, QIODevice::WriteOnly)
            << qint32(Pointer) << qint32(action) << qint32(x) << qint32(100);
        phone.writeDatagram(datagram, QHostAddress::LocalHost, server.port());
        QTest::qWait(10);
    };
    // From (200, 100) to (400, 100) on the phone is from (400, 200) to (800, 200) on the board.
    // The ink is looked for at (600, 200), halfway along, and the stroke is the second object
    // beside the patch.
    point(Press, 200);
    for (int x = 220; x <= 400; x += 20)
        point(Move, x);
    point(Release, 400);
    ASSERT_TRUE(waitFor([this] { return view.currentPage()->objects().size() == 2; }));
    EXPECT_TRUE(compositor::shows(Qt::black, {600, 200}, 60));
}

TEST_F(WaylandBoardTest, RecordingShowsTheBoard)
{
    const QTemporaryDir folder;
    const QString target = folder.filePath("lesson.avi");
    dialogs.answerOthersWith([](QDialog& notice) { notice.accept(); });
    window.actionClicked(ActionId::RecordScreen);
    auto* bar = window.findChild<RecordToolBar*>();
    // The button that ends the recording can be pressed only once it is enabled, so the two
    // seconds below are counted from then.
    ASSERT_TRUE(waitFor([bar] { return bar->actions().at(1)->isEnabled(); }));
    QTest::qWait(2000);

    // The answer to the save dialog is set up before the button that brings the dialog is pressed.
    dialogs.expectFile(target);
    bar->actions().at(1)->trigger();
    ASSERT_TRUE(waitFor([&] { return dialogs.isDone() && bar->isHidden(); }, 60'000));
    // At its rate in real time, however few pictures the desktop gave. Notices, the save dialog
    // and the recorder's bar may lie over the middle.
    // In the output's own pixels, however many of them make up a point.
    const int frames = frameCount(target);
    // Two seconds at 15 pictures a second.
    EXPECT_GE(frames, 2 * 15);
    // The first, middle and last picture, so that a recording that starts or ends without the
    // board is noticed.
    for (const int index : {0, frames / 2, frames - 1}) {
        const QImage frame = decodedFrame(target, index);
        ASSERT_EQ(frame.size(), compositor::picture().size()) << index;
        for (const QPoint point : {QPoint(300, 300), QPoint(1600, 800)}) {
            EXPECT_TRUE(
                colorsMatch(frame.pixelColor(compositor::onOutput(point)), kPage, kCodecTolerance))
                << index;
        }
    }
    expectAtMostTheScreenshotNotice(dialogs.messages());
}

TEST(WaylandOverlayTest, InkLandsWhereItIsDrawnAndTheScreenshotShowsTheDesktopBeneath)
{
    compositor::paintDesktop(kDesktop);
    ASSERT_TRUE(compositor::shows(kDesktop, {500, 500}));
    PPT_View overlay;
    overlay.openTransparent();
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay, 30'000));
    // A window that is exposed may not take ink yet, and a stroke begun too early would be lost.
    ASSERT_TRUE(waitFor([&] { return overlay.view()->takesInk(); }));

    // The phone's pointer, which moves the desktop's own.
    platform::injectPointerMove({300, 300});
    platform::injectLeftButton(true);
    for (const QPointF& point : pointsAlong({300, 300}, {900, 300}))
        platform::injectPointerMove(point.toPoint());
    platform::injectLeftButton(false);
    ASSERT_TRUE(waitFor([&] { return overlay.view()->currentPage()->objects().size() == 1; }));
    // On the stroke, which runs from x = 300 to 900 at y = 300. The point 200 below it has no ink
    // and must still show the desktop through the overlay.
    EXPECT_TRUE(compositor::shows(Qt::red, {500, 300}, 12));
    EXPECT_TRUE(compositor::shows(kDesktop, {500, 500}));

    ASSERT_EQ(saveScreenshot(), "");
    const QDir desktopFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QFileInfoList shots = desktopFolder.entryInfoList({"*.jpg"});
    // The picture is found by its ending alone, so the desktop folder must hold no other JPEG.
    ASSERT_EQ(shots.size(), 1);
    // In the pixels of the board's screen, as on X11.
    const QImage shot(shots.first().filePath());
    const QPoint corner = desktop::onDisplay({1920, 1080});
    ASSERT_EQ(shot.size(), QSize(corner.x(), corner.y()));
    EXPECT_TRUE(colorsMatch(shot.pixelColor(desktop::onDisplay({500, 300})), Qt::red, 60));
    EXPECT_TRUE(
        colorsMatch(shot.pixelColor(desktop::onDisplay({500, 500})), kDesktop, kCodecTolerance));
}

} // namespace

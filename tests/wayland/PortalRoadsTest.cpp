/*
 * Tries the ways by which a picture of a Wayland desktop reaches the program: frames of a PipeWire
 * stream, the portal's screen cast and its stills, and DesktopCamera and grabDesktop(), which
 * choose among such sources. Each test first sets a known colour, on the desktop or in a stream
 * made by GStreamer, waits until it is there and then looks for it in the picture. Not every
 * session can share its screen, so two tests accept either outcome and check that the matching
 * message comes with it.
 */
#include "Compositor.h"

#include "platform/DesktopCamera.h"
#include "platform/DesktopPicture.h"
#include "platform/DesktopPortal.h"
#include "platform/PipeWireFrames.h"
#include "support/Images.h"
#include "support/Wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

constexpr QRgb kDesktop = qRgb(51, 102, 204);

/// A video stream on the session's PipeWire, of one colour, made by GStreamer's own test source.
class TestPattern
{
public:
    static constexpr char kName[] = "tabulo-test-pattern";
    static constexpr QSize kSize{320, 240};

    explicit TestPattern(QRgb color)
    {
        // The colour is written as eight hexadecimal digits with the alpha first: qRgb(200, 30,
        // 90) becomes 0xffc81e5a. The node's name is the one that node() searches for.
        m_source.start(
            "gst-launch-1.0",
            {"-q", "videotestsrc", "pattern=solid-color", "is-live=true",
             QString("foreground-color=0x%1").arg(color, 8, 16, QChar('0')), "!",
             QString("video/x-raw,format=BGRx,width=%1,height=%2,framerate=10/1")
                 .arg(kSize.width())
                 .arg(kSize.height()),
             "!", "pipewiresink", "mode=provide",
             QString("stream-properties=props,node.name=%1,media.class=Video/Source").arg(kName)});
    }
    ~TestPattern()
    {
        // Waiting lets the process end before its QProcess is destroyed, and keeps the stream from
        // living on into the next test.
        m_source.terminate();
        m_source.waitForFinished();
    }

    /// 0 until PipeWire has the node.
    static quint32 node()
    {
        QProcess dump;
        dump.start("pw-dump", QStringList());
        dump.waitForFinished();
        // The dump lists objects of many kinds. One without "info" or "props" gives an empty
        // object here, whose name matches nothing.
        for (const QJsonValue object :
             QJsonDocument::fromJson(dump.readAllStandardOutput()).array()) {
            const QJsonObject properties = object["info"]["props"].toObject();
            if (properties["node.name"].toString() == kName)
                return object["id"].toInt();
        }
        return 0;
    }

private:
    QProcess m_source;
};

TEST(PipeWireFramesTest, PicturesOfAStreamComeAsTheyAreAndAMissingOneSaysSo)
{
    const QRgb color = qRgb(200, 30, 90);
    const TestPattern pattern(color);
    quint32 node = 0;
    // The pattern's process has only just been started, and its node appears some time later.
    ASSERT_TRUE(waitFor([&] { return (node = TestPattern::node()) != 0; }));

    // There is no descriptor from a portal here, unlike in the screen cast's test, so -1 stands in
    // its place.
    platform::PipeWireFrames frames(-1, node);
    QString missing;
    const QImage picture = frames.next(5000, missing);
    ASSERT_FALSE(picture.isNull()) << qPrintable(missing);
    EXPECT_EQ(picture.size(), TestPattern::kSize);
    // Two points near opposite corners of the 320 by 240 picture, so that rows read with a wrong
    // length or offset would show.
    EXPECT_TRUE(colorsMatch(picture.pixelColor(10, 10), color, 4));
    EXPECT_TRUE(colorsMatch(picture.pixelColor(310, 230), color, 4));
    // The stream goes on: the next picture is a new one.
    EXPECT_FALSE(frames.next(5000, missing).isNull());

    constexpr quint32 kNoSuchNode = 99999;
    platform::PipeWireFrames nothing(-1, kNoSuchNode);
    EXPECT_TRUE(nothing.next(1000, missing).isNull());
    EXPECT_FALSE(missing.isEmpty());
}

TEST(ScreenCastTest, PortalSharesTheDesktopOrRefusesOnlyAtStart)
{
    compositor::paintDesktop(kDesktop);
    platform::portal::ScreenCast cast;
    platform::portal::Stream stream;
    QString missing;
    if (!cast.start(stream, missing)) {
        // A compositor without a GPU has no picture format that the portal can share. The
        // session and its source were granted all the same.
        EXPECT_EQ(missing, "the desktop portal couldn't start sharing the screen");
        return;
    }
    platform::PipeWireFrames frames(stream.pipeWireFd, stream.node);
    const QImage picture = frames.next(5000, missing);
    ASSERT_FALSE(picture.isNull()) << qPrintable(missing);
    EXPECT_TRUE(
        colorsMatch(picture.pixelColor(picture.width() / 2, picture.height() / 2), kDesktop, 8));
}

TEST(DesktopCameraTest, LiveDesktopIsShownAndTheTeacherToldOnceHowItComes)
{
    compositor::paintDesktop(kDesktop);
    ASSERT_TRUE(compositor::shows(kDesktop, {960, 540}));
    // In the output's own pixels, which its scale or the board's may make finer than points.
    platform::DesktopCamera camera;
    for (int i = 0; i < 3; ++i) {
        const QImage picture = camera.grab();
        ASSERT_EQ(picture.size(), compositor::picture().size());
        EXPECT_TRUE(colorsMatch(picture.pixelColor(compositor::onOutput({960, 540})), kDesktop, 8));
    }

    // Read after three grabs, by which time the camera has settled on a source. No notice goes
    // with a stream and no pause between pictures; a notice goes with screenshots, which are kept
    // more than 100 milliseconds apart.
    const QString notice = camera.takeNotice();
    if (notice.isEmpty()) {
        EXPECT_EQ(camera.gap().count(), 0); // the portal's stream
    } else {
        EXPECT_THAT(notice.toStdString(), HasSubstr("comes from screenshots"));
        EXPECT_GT(camera.gap().count(), 100);
    }
    // One more picture must not bring the notice back.
    camera.grab();
    EXPECT_EQ(camera.takeNotice(), "");
}

TEST(DesktopCameraTest, PortalStillsShowTheDesktopAlsoWhenTwoAreTakenAtOnce)
{
    // Unlike kDesktop, so that a picture left over from an earlier test would not pass.
    const QColor other(20, 160, 60);
    compositor::paintDesktop(other);
    ASSERT_TRUE(compositor::shows(other, {100, 100}));
    // As the phone's stream and a screen capture would.
    const auto takeSome = [&] {
        for (int i = 0; i < 6; ++i) {
            QString missing;
            const QImage picture = platform::portal::screenshot(missing);
            ASSERT_FALSE(picture.isNull()) << qPrintable(missing);
            EXPECT_TRUE(colorsMatch(picture.pixelColor(100, 100), other, 8));
        }
    };
    // Both threads run the same six rounds, so requests to the portal overlap. A failed assertion
    // leaves only the lambda, and the test still reaches wait(), without which a running QThread
    // would be destroyed.
    std::unique_ptr<QThread> alongside(QThread::create(takeSome));
    alongside->start();
    takeSome();
    alongside->wait();
}

TEST(DesktopPictureTest, BlackDesktopOfTheXServerGivesWayToThePortal)
{
    const QColor other(150, 40, 160);
    compositor::paintDesktop(other);
    // Checked while WAYLAND_DISPLAY is still set, since grim uses it to find the compositor.
    ASSERT_TRUE(compositor::shows(other, {100, 100}));
    // As a program sees it that doesn't know that it runs in a Wayland session: XWayland gives
    // it a black desktop.
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
    // The environment belongs to the whole process, and later tests need both variables, also when
    // an assertion below returns early.
    const auto restore = qScopeGuard([&] {
        qputenv("WAYLAND_DISPLAY", display);
        qputenv("XDG_SESSION_TYPE", type);
    });

    const platform::DesktopPicture still = platform::grabDesktop();
    ASSERT_FALSE(still.isNull()) << qPrintable(still.missing);
    // The X server's desktop is black, so this colour can only have come by way of the portal. The
    // camera has to find the same way by itself.
    EXPECT_TRUE(colorsMatch(still.picture.toImage().pixelColor(100, 100), other, 8));
    platform::DesktopCamera camera;
    EXPECT_TRUE(colorsMatch(camera.grab().pixelColor(100, 100), other, 8));
}

} // namespace

/*
 * Tests the camera window with a video file in place of a camera. The fixture names the file in
 * the environment before it exists, and plugInCamera writes it, so a test decides whether and when
 * there is a camera. showCamera runs the board's command and finds the window among the page's
 * items, and showsSheetAt tells from the rendered page whether a frame has come.
 */
#include "foundation/widgets/GraphicsButton.h"
#include "pages/camera/CameraWidget.h"
#include "pages/history/PageHistory.h"
#include "support/BoardFixture.h"
#include "support/FileContents.h"
#include "support/Fingers.h"
#include "support/Images.h"
#include "support/Wait.h"
#include "views/lesson/LessonDocument.h"

#include <QProcess>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The same colour as the 0xff8000 that plugInCamera films.
const QColor kSheet(255, 128, 0);
constexpr QRectF kStandardPlace(560, 100, 800, 600);
// Both buttons are given in scene coordinates, so they hold only while the window is in its
// standard place.
constexpr QPointF kCaptureButton(1307, 117);
constexpr QPointF kCloseButton(1337, 117);

class CameraTest : public BoardFixture
{
protected:
    CameraTest() { qputenv("TABULO_CAMERA", folder.filePath("desk.avi").toLocal8Bit()); }

    /// Its width is odd, so that the rows of a frame are padded.
    void plugInCamera()
    {
        ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                               "color=0xff8000:d=0.2,scale=161:120", "-c:v", "png",
                                               folder.filePath("desk.avi")}),
                  0);
    }

    CameraWidget* shownWindow() const
    {
        for (QGraphicsItem* item : page().items()) {
            if (auto* window = dynamic_cast<CameraWidget*>(item))
                return window;
        }
        return nullptr;
    }

    CameraWidget& showCamera()
    {
        command(ActionId::Camera);
        return *shownWindow();
    }

    bool showsSheetAt(int x, int y)
    {
        return colorsMatch(rendered(page()).pixelColor(x, y), kSheet, 8);
    }
};

/// A suite of its own, so that no other test has loaded anything before.
using CameraModuleTest = CameraTest;

TEST_F(CameraModuleTest, OpenCvIsLoadedOnlyWhenTheCameraIsOpened)
{
    const auto isLoaded = [] { return isLibraryLoaded("libopencv"); };
    EXPECT_FALSE(isLoaded());
    showCamera();
    EXPECT_TRUE(waitFor(isLoaded));
}

TEST_F(CameraTest, ShowsFramesThatAreWrittenOnAndCaptured)
{
    plugInCamera();
    showCamera();
    // Opening the camera puts the pen down, so the pencil has to be chosen again before the
    // stroke.
    EXPECT_EQ(page().toolMode(), ToolMode::Select);
    ASSERT_TRUE(waitFor([this] { return showsSheetAt(1200, 600); }));
    EXPECT_FALSE(view.document().hasUnsavedEdits());

    command(ActionId::Pencil);
    draw({1000, 400}, {1200, 400});
    EXPECT_FALSE(showsSheetAt(1100, 400));

    click(view, kCaptureButton);
    // The stroke and the picture. The picture lies at the page's origin, so (100, 100), left of
    // the window's edge at 560, shows the sheet until the undo.
    ASSERT_THAT(page().objects(), SizeIs(2));
    EXPECT_EQ(page().objects().last()->sceneRect(), QRectF(0, 0, 800, 600));
    EXPECT_TRUE(showsSheetAt(100, 100));
    command(ActionId::Undo);
    EXPECT_FALSE(showsSheetAt(100, 100));
}

TEST_F(CameraTest, WithoutACameraTheWindowStaysEmptyAndCapturesNothing)
{
    CameraWidget& window = showCamera();
    click(view, kCaptureButton);
    EXPECT_THAT(page().objects(), IsEmpty());

    click(view, kCloseButton);
    EXPECT_TRUE(waitFor([this] { return !shownWindow(); }));
    EXPECT_FALSE(window.isCameraOpen());

    // A camera that turns up later is found the next time the window is opened.
    plugInCamera();
    showCamera();
    EXPECT_TRUE(waitFor([this] { return showsSheetAt(1200, 600); }));
}

TEST_F(CameraTest, WindowIsMovedAndResizedAndComesBackInItsPlace)
{
    CameraWidget& window = showCamera();
    EXPECT_EQ(window.geometry(), kStandardPlace);
    // The window moves by (-100, 100), from (560, 100) to (460, 200).
    draw({1320, 661}, {1220, 761}); // just beside the grip
    EXPECT_EQ(window.geometry(), QRectF(460, 200, 800, 600));
    // The drag by (-1200, -700) would turn the size of 800 x 600 negative, so it stops at the
    // smallest, 150 x 100.
    Fingers(view).drag({1221, 761}, {21, 61});
    EXPECT_EQ(window.geometry(), QRectF(460, 200, 150, 100));
    EXPECT_FALSE(page().history().canUndo());

    EXPECT_EQ(showCamera().geometry(), kStandardPlace);
}

TEST_F(CameraTest, TwoFingersTurnAndScaleTheWindowAboutTheStillOne)
{
    CameraWidget& window = showCamera();
    const QPointF still(900, 300);
    // The window's own point under the resting finger, which has to be there still after the turn.
    const QPointF held = window.mapFromScene(still);
    Fingers fingers(view);
    fingers.put({{0, still}});
    for (const QPointF& point : pointsAlong({1100, 300}, {1100, 500}))
        fingers.put({{1, point}});
    fingers.liftAll();
    EXPECT_LT(QLineF(window.mapToScene(held), still).length(), 15);
    const QLineF axis = window.transform().map(QLineF(0, 0, 1, 0));
    // The line between the fingers goes from (200, 0) to (200, 200): its length grows from 200 to
    // 283, or 1.41 times, and it turns 45 degrees clockwise, which QLineF counts as 315.
    EXPECT_NEAR(axis.length(), 1.41, 0.05);
    EXPECT_NEAR(axis.angle(), 315, 2);

    EXPECT_TRUE(showCamera().transform().isIdentity());
}

TEST_F(CameraTest, LeavingThePageClosesTheCameraButKeepsTheWindow)
{
    plugInCamera();
    const std::function<void()> departures[] = {
        [this] { command(ActionId::NewWhitePage); },
        [this] { lesson().deletePage(&page()); },
        [this] { lesson().reset(lesson().viewSize()); },
    };
    // Becomes null if the window is deleted along with a page.
    const QPointer<CameraWidget> window = &showCamera();
    for (const auto& leave : departures) {
        leave();
        // Carries out pending deleteLater calls now, so that a window given up for deletion is
        // noticed by the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->scene());
        EXPECT_FALSE(window->isCameraOpen());
        // The same window is shown on the new page, which also sets the scene for the next
        // departure.
        EXPECT_EQ(&showCamera(), window);
    }
}

} // namespace

/*
 * Opens the magnifier, the lock and the capture tools over a full-screen board and checks them by
 * pixels on the real screen. SetUp() lays a red patch on a blue page, and those colours tell what
 * is enlarged, covered or captured. open() starts a tool and waits until its window is active;
 * boardIsBack() waits until the capture window is gone and the board is active again. Coordinates
 * are fixed, laid out for a screen of 1920 by 1080.
 */
#include "app/WindowFixture.h"
#include "e2e/Desktop.h"
#include "elements/content/ImageObject.h"
#include "foundation/widgets/ToolbarEx.h"
#include "media/Capturer.h"
#include "media/Magnifier.h"
#include "media/ScreenHold.h"
#include "pages/PageEditor.h"
#include "support/Images.h"
#include "support/Windows.h"
#include "views/overlay/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWindow>

namespace {

constexpr QRect kRedPatch(940, 520, 40, 40); // in the middle of the screen
constexpr QRgb kCapturePlate = qRgb(244, 248, 251);

QPixmap filled(const QSize& size, const QColor& color)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

// A list of one point serves as a click.
void dragThrough(const QVector<QPoint>& points)
{
    desktop::drag(points);
}

void press(const QWidget* window, ActionId id)
{
    window->findChild<ToolbarEx*>()->findAction(id)->trigger();
}

/// A blue board with a red patch.
class ScreenToolsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        lesson.newPage(Qt::blue)->editor().addImage(filled(kRedPatch.size(), Qt::red), kRedPatch);
        view.currentPage()->clearSelection();
        ASSERT_TRUE(desktop::shows(Qt::red, kRedPatch.center()));
    }

    template <typename Window>
    Window* open(ActionId id)
    {
        window.actionClicked(id);
        auto* opened = shown<Window>();
        // ASSERT can't be used in a function that returns a value, so after a failed wait the test
        // goes on, with a pointer that may be null.
        EXPECT_TRUE(opened && waitFor([opened] {
                        return opened->isActiveWindow() && opened->windowHandle()->isExposed();
                    }));
        return opened;
    }

    bool boardIsBack() const
    {
        return waitFor([this] {
            return !shown<Capturer>() && window.isActiveWindow() && window.isFullScreen()
                   && window.mainToolbar()->isVisible();
        });
    }

    // The first image and the capture make two objects. With any other number, or a last one that
    // is no image, this is null, so a test has to check it before it calls capturedPixels(), which
    // doesn't.
    ImageObject* captured() const
    {
        const ObjectList objects = view.currentPage()->objects();
        return objects.size() == 2 ? qobject_cast<ImageObject*>(objects.last()) : nullptr;
    }

    QImage capturedPixels() const { return captured()->pixmap().image(); }
};

TEST_F(ScreenToolsTest, MagnifierEnlargesUpToFourTimesAndLeavesTheRestInSight)
{
    auto* magnifier = open<Magnifier>(ActionId::Magnifier);
    // Five presses, but the enlargement stops at four. The patch reaches 20 pixels from its
    // centre, so 80 when enlarged: 70 is red and 95 blue. At five times it would reach 100, and 95
    // would be red. The green at 158 is the frame.
    for (int i = 0; i < 5; ++i)
        press(magnifier, ActionId::ZoomIn);
    EXPECT_TRUE(desktop::shows(Qt::red, kRedPatch.center() + QPoint(70, 0)));
    EXPECT_TRUE(desktop::shows(Qt::blue, kRedPatch.center() + QPoint(95, 0)));
    EXPECT_TRUE(desktop::shows(Qt::green, kRedPatch.center() + QPoint(158, 0)));
    EXPECT_TRUE(desktop::shows(Qt::blue, {300, 300}));

    const QPointer first(magnifier);
    magnifier = open<Magnifier>(ActionId::Magnifier);
    EXPECT_TRUE(waitFor([&] { return first.isNull(); }));
    press(magnifier, ActionId::CloseMagnifier);
    EXPECT_FALSE(shown<Magnifier>());
}

TEST_F(ScreenToolsTest, LensIsResizedByItsFrameAndMovedFromAnywhereElse)
{
    const auto* magnifier = open<Magnifier>(ActionId::Magnifier);
    // The steps build on each other. Pulling the left frame far to the right stops at a width of
    // 50. Pulling the lower frame down by 100 makes the height 300 + 100 = 400. The last drag
    // starts outside the lens and moves it by (-100, -50), from (1060, 390) to (960, 340).
    const std::pair<QVector<QPoint>, QRect> steps[] = {
        {{{802, 540}, {1202, 540}}, {1060, 390, 50, 300}},
        {{{1080, 697}, {1080, 797}}, {1060, 390, 50, 400}},
        {{{300, 300}, {200, 250}}, {960, 340, 50, 400}},
    };
    for (const auto& step : steps) {
        dragThrough(step.first);
        EXPECT_TRUE(waitFor([&] { return magnifier->lens() == step.second; }));
    }
    view.closeMagnifier();
    EXPECT_FALSE(shown<Magnifier>());
}

TEST_F(ScreenToolsTest, LockCoversTheToolBarAndYieldsOnlyToItsPicture)
{
    emit view.blackScreen();
    EXPECT_TRUE(waitFor([this] {
        const QRect bar = window.mainToolbar()->mask().boundingRect().translated(
            window.mainToolbar()->mapToGlobal(QPoint()));
        // The tool bar's place on the screen, less the 120 by 140 pixels around the picture that
        // unlocks.
        const QRegion covered = QRegion(bar) - QRect(900, 940, 120, 140);
        const QImage display = screenshot();
        // all_of() is true for an empty region, so that has to be ruled out first.
        return !covered.isEmpty() && std::all_of(covered.begin(), covered.end(), [&](QRect part) {
            return bool(imagesMatch(display.copy(part), filled(part.size(), Qt::black).toImage()));
        });
    }));

    const int page = lesson.currentIndex();
    // Neither a key nor a drag elsewhere may lift the lock, and the key must not turn the page
    // underneath.
    desktop::press("Up");
    dragThrough({{100, 100}, {200, 200}});
    EXPECT_TRUE(desktop::shows(Qt::black, {520, 320})); // where the cursor picture has been
    EXPECT_TRUE(shown<ScreenHold>());

    dragThrough({{960, 1000}});
    EXPECT_TRUE(desktop::shows(Qt::red, kRedPatch.center()));
    EXPECT_EQ(lesson.currentIndex(), page);
    EXPECT_TRUE(waitFor([this] { return window.isActiveWindow(); }));
}

TEST_F(ScreenToolsTest, RectangleLandsWhereItWasOnAScaledLesson)
{
    // The lesson is half the screen's size and so is shown at twice its own. The drag runs
    // backwards, from bottom right to top left, and covers 200 by 150 screen pixels from (100,
    // 50): on the page that is 100 by 75 at (50, 25).
    lesson.reset(Lesson::desktopViewSize() / 2);
    view.currentPage()->editor().addImage(filled({100, 100}, Qt::red), {0, 0, 100, 100});
    open<Capturer>(ActionId::CapturePage);
    EXPECT_FALSE(window.mainToolbar()->isVisible());
    dragThrough({{300, 200}, {100, 50}});
    ASSERT_TRUE(boardIsBack());

    ASSERT_TRUE(captured());
    EXPECT_EQ(capturedPixels().size(), QSize(200, 150));
    // The image is 200 pixels wide on the screen and the capture starts at 100, so its first 100
    // columns are red and column 150 lies beyond the image.
    EXPECT_EQ(capturedPixels().pixelColor(50, 50), QColor(Qt::red));
    EXPECT_NE(capturedPixels().pixelColor(150, 50), QColor(Qt::red));
    EXPECT_EQ(captured()->rect().size(), QSizeF(100, 75));
    EXPECT_LE(QLineF(captured()->rect().topLeft(), {50, 25}).length(), 1);
    EXPECT_EQ(view.currentPage()->toolMode(), ToolMode::Select);
}

TEST_F(ScreenToolsTest, CaptureButtonsStandOnAPlateOfTheirOwn)
{
    const ToolbarEx& bar = *open<Capturer>(ActionId::CapturePage)->findChild<ToolbarEx*>();
    EXPECT_TRUE(desktop::shows(kCapturePlate, bar.mapToGlobal(QPoint(2, bar.height() - 3))));
    desktop::press("Escape");
    ASSERT_TRUE(boardIsBack());
}

TEST_F(ScreenToolsTest, FreeHandOutlineKeepsItsInnerLoopsAndNothingOutside)
{
    auto* capturer = open<Capturer>(ActionId::CapturePage);
    press(capturer, ActionId::CaptureFreeHand);
    // Not through X, which merges the moves that come while the window manager holds the press.
    QWindow* surface = capturer->windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, {}, {960, 440});
    // The corners make a five-pointed star whose line crosses itself. Its box starts at (865,
    // 440), so (95, 100) in the capture is (960, 540) on the screen: the middle of the star, which
    // an odd-even fill would leave empty. (95, 40) lies in the upper point, and (5, 5) is outside
    // the star and must be transparent.
    for (const QPoint corner : {QPoint(1020, 620), {865, 510}, {1055, 510}, {900, 620}})
        QTest::mouseMove(surface, corner);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, {900, 620});
    ASSERT_TRUE(boardIsBack());

    ASSERT_TRUE(captured());
    EXPECT_EQ(capturedPixels().pixelColor(95, 100), QColor(Qt::red));
    EXPECT_EQ(capturedPixels().pixelColor(95, 40), QColor(Qt::blue));
    EXPECT_EQ(capturedPixels().pixelColor(5, 5).alpha(), 0);
}

TEST_F(ScreenToolsTest, ScreenCaptureShowsWhatLiesBehindTheBoard)
{
    QLabel behind;
    behind.setPixmap(filled({600, 600}, Qt::yellow));
    // Lies behind the middle of the board, so the capture must show yellow where the board has its
    // red patch.
    behind.move(660, 240);
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind, 30'000));
    window.activateWindow();
    ASSERT_TRUE(desktop::shows(Qt::red, kRedPatch.center()));

    press(open<Capturer>(ActionId::CaptureScreen), ActionId::CaptureFullScreen);
    ASSERT_TRUE(boardIsBack());
    ASSERT_TRUE(captured());
    EXPECT_EQ(capturedPixels().size(), window.size());
    EXPECT_EQ(capturedPixels().pixelColor(kRedPatch.center()), QColor(Qt::yellow));
}

TEST_F(ScreenToolsTest, BoardComesBackUnchangedFromAnAbandonedCapture)
{
    // A click without a drag, the Escape key, and the window manager closing the active window.
    const std::function<void()> ways[] = {
        [] {
            dragThrough({{100, 100}});
        },
        [] { desktop::press("Escape"); },
        [] {
            desktop::run("wmctrl", {"-c", ":ACTIVE:"});
        },
    };
    for (const auto& abandon : ways) {
        open<Capturer>(ActionId::CaptureScreen);
        abandon();
        ASSERT_TRUE(boardIsBack());
        EXPECT_EQ(view.currentPage()->objects().size(), 1);
    }
}

TEST_F(ScreenToolsTest, WithoutAPictureOfTheDesktopTheTeacherIsToldWhyAndNothingOpens)
{
    // A Wayland session, and no bus to its desktop portal: the tests' bus is disabled.
    qputenv("XDG_SESSION_TYPE", "wayland");
    const auto restore = qScopeGuard([] { qunsetenv("XDG_SESSION_TYPE"); });
    // Compared at the end: the failed NewScreenPage must not have added a page.
    const int pages = lesson.pageCount();
    // A teacher answers a notice once it has the keyboard, and then writes on at once; a script
    // may answer before the window manager has even taken it, when the keyboard is the window
    // manager's to give, so then only the board is asked for.
    for (const bool likeATeacher : {true, false}) {
        for (const ActionId id : {ActionId::Magnifier, ActionId::CapturePage,
                                  ActionId::CaptureScreen, ActionId::NewScreenPage}) {
            if (likeATeacher) {
                dialogs.expect<QMessageBox>([](QMessageBox& box) {
                    // The key goes to whichever window is active, so pressed too early it would
                    // miss the box.
                    EXPECT_TRUE(waitFor([&box] { return box.isActiveWindow(); }));
                    desktop::press("Return");
                });
            } else {
                dialogs.expectMessage();
            }
            window.actionClicked(id);
            ASSERT_TRUE(waitFor([this] { return dialogs.isDone(); })) << int(id);
            ASSERT_TRUE(waitFor([this, likeATeacher] {
                return !shown<Capturer>() && !QApplication::activeModalWidget()
                       && window.isVisible() && window.isFullScreen()
                       && window.mainToolbar()->isVisible()
                       && (!likeATeacher || window.isActiveWindow());
            })) << int(id)
                << (likeATeacher ? " answered by a teacher" : " answered at once") << ": capturer "
                << bool(shown<Capturer>()) << ", modal " << bool(QApplication::activeModalWidget())
                << ", visible " << window.isVisible() << ", full screen " << window.isFullScreen()
                << ", tool bar " << window.mainToolbar()->isVisible() << ", active "
                << window.isActiveWindow();
            EXPECT_FALSE(shown<Magnifier>());
        }
    }
    EXPECT_EQ(lesson.pageCount(), pages);
    EXPECT_EQ(view.currentPage()->objects().size(), 1);
    // Two rounds of four actions, with one message each.
    EXPECT_EQ(dialogs.messages().size(), 8);
    for (const QString& message : dialogs.messages())
        EXPECT_THAT(message.toStdString(), testing::HasSubstr("no message bus"));

    // Here the reason comes back as text, and no picture may be left on the desktop.
    EXPECT_THAT(saveScreenshot().toStdString(), testing::HasSubstr("no message bus"));
    const QDir desktopFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_THAT(desktopFolder.entryList({"*.jpg"}), testing::IsEmpty());
}

} // namespace

/*
 * Records the board for real, with separate programs running, and decodes frames of the video to
 * see what was captured. Recording counts as begun once the bar's stop action is enabled. The
 * dialogs a test expects are announced before the step that brings them up, and the test is at
 * rest once they are done and the bar is hidden.
 */
#include "app/WindowFixture.h"
#include "media/RecordToolBar.h"
#include "media/Videos.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Pointing.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>

#include <csignal>

namespace {

/// Where a point of the board lies in a frame of the display.
QPoint onDisplay(int x, int y)
{
    // At a pixel ratio of 1.25 the point (500, 400) becomes (625, 500).
    return (QPointF(x, y) * qApp->devicePixelRatio()).toPoint();
}

class RecordingTest : public WindowFixture
{
protected:
    // Looked up anew on each call, because the bar goes away when the window is closed; it is null
    // after that.
    RecordToolBar* bar() const { return window.findChild<RecordToolBar*>(); }
    QAction* stop() const { return bar()->actions().at(1); }

    bool startRecording()
    {
        window.actionClicked(ActionId::RecordScreen);
        return waitFor([this] { return stop()->isEnabled(); });
    }

    bool comesToRest() const
    {
        return waitFor([this] { return dialogs.isDone() && bar()->isHidden(); });
    }

    QTemporaryDir folder;
    // Made from folder, so it has to be declared after it.
    const QString target = folder.filePath("lesson.avi");
};

TEST_F(RecordingTest, SavedVideoShowsTheStroke)
{
    lesson.newPage(Qt::black);
    window.actionClicked(ActionId::Pencil);
    tools.changePenColor(Qt::white);
    tools.changePenWidth(20);
    ASSERT_TRUE(startRecording());
    drag(view, pointsAlong({200, 400}, {800, 400}));
    // Reads the file while recording still goes on. Until a frame can be decoded the image is
    // null, and the wait continues.
    ASSERT_TRUE(waitFor(
        [] {
            const QString file = platform::recordedFilePath();
            const QImage last = decodedFrame(file, frameCount(file) - 1);
            return !last.isNull()
                   && colorsMatch(last.pixelColor(onDisplay(500, 400)), Qt::white, 40);
        },
        120'000));
    EXPECT_TRUE(waitFor([this] { return bar()->findChild<QLabel*>()->text() != " 0: 0: 0"; }));

    // A place that can't be written is reported, and another may be chosen.
    dialogs.expectFile("/proc/lesson.avi");
    dialogs.expectMessage();
    // This file already exists; the frames read from it below show that the recording has replaced
    // its contents.
    dialogs.expectFile(fileWith(target, "last week's"));
    dialogs.expectMessage(QMessageBox::Yes);
    stop()->trigger();
    ASSERT_TRUE(comesToRest());

    const QImage last = decodedFrame(target, frameCount(target) - 1);
    // The display's own pixels, however finely it is scaled.
    ASSERT_EQ(last.size(), window.size() * qApp->devicePixelRatio());
    EXPECT_TRUE(colorsMatch(last.pixelColor(onDisplay(500, 400)), Qt::white, 40));
    EXPECT_TRUE(colorsMatch(last.pixelColor(onDisplay(500, 500)), Qt::black, 40));
}

TEST_F(RecordingTest, NothingOutlivesTheBoard)
{
    ASSERT_TRUE(startRecording());
    // Listed while they run, so that the same processes can be looked for after the window has
    // closed.
    const QStringList programs = descendants();
    ASSERT_EQ(programs.size(), 2);
    emit window.closed();
    ASSERT_TRUE(waitFor([this] { return !bar(); }));
    EXPECT_TRUE(waitFor([&] { return std::none_of(programs.begin(), programs.end(), isAlive); }));
}

TEST_F(RecordingTest, BarIsUsableAgainAfterTheRecorderHasCrashed)
{
    ASSERT_TRUE(startRecording());
    const QStringList programs = descendants();
    ASSERT_EQ(programs.size(), 2);
    dialogs.expectMessage();
    dialogs.expectAndCancel();
    // SIGKILL can't be caught, so the process gets no chance to finish its work or to stop the
    // other one.
    kill(programs.first().toInt(), SIGKILL);
    ASSERT_TRUE(comesToRest());
    EXPECT_TRUE(waitFor([&] { return !isAlive(programs.last()); }));
    EXPECT_TRUE(startRecording());
}

TEST_F(RecordingTest, MissingProgramsAreReportedAndNoOldRecordingIsOffered)
{
    const QString recorder = appDir() + "/Recorder/Recorder";
    ASSERT_TRUE(QFile::rename(recorder, recorder + ".away"));
    dialogs.expectMessage();
    window.actionClicked(ActionId::RecordScreen);
    // Put back before the second half, which is about ffmpeg alone.
    ASSERT_TRUE(QFile::rename(recorder + ".away", recorder));

    // No file dialog is expected below, so this leftover must not be offered for saving.
    fileWith(platform::recordedFilePath(), "last week's");
    const auto restore = withoutFfmpeg();
    dialogs.expectMessage();
    window.actionClicked(ActionId::RecordScreen);
    ASSERT_TRUE(comesToRest());
    EXPECT_TRUE(dialogs.messages().at(0).contains("could not be started"));
    EXPECT_TRUE(dialogs.messages().at(1).contains("ffmpeg"));
}

TEST_F(RecordingTest, WithoutAPictureOfTheDesktopTheTeacherIsToldWhyNothingWasRecorded)
{
    // A Wayland session, and no bus to its desktop portal: the tests' bus is disabled.
    qputenv("XDG_SESSION_TYPE", "wayland");
    const auto restore = qScopeGuard([] { qunsetenv("XDG_SESSION_TYPE"); });
    dialogs.expectMessage();
    window.actionClicked(ActionId::RecordScreen);
    ASSERT_TRUE(comesToRest());
    EXPECT_THAT(dialogs.messages().value(0).toStdString(),
                testing::AllOf(testing::StartsWith("Nothing was recorded."),
                               testing::HasSubstr("no message bus")));
    EXPECT_FALSE(QFile::exists(platform::recordedFilePath()));
}

} // namespace

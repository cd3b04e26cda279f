/*
 * Drives the video editor through its own buttons, file dialogs and frame strip, and checks the
 * resulting videos with ffmpeg and ffprobe. Before each test a five-frame clip is made in a
 * temporary folder, one colour per frame, so that a colour tells which frame it is. begin() lines
 * up the dialog answers and starts a job, while perform() also waits for its end and returns the
 * result text.
 */
#include "media/VideoEditor.h"

#include "media/Videos.h"
#include "support/DialogScript.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor kFrameColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
constexpr int kTolerance = 40;

class VideoEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        int number = 0;
        for (const QColor& color : kFrameColors)
            picture(QString("%1.png").arg(++number), {160, 120}, color);
        // The input name is a pattern that matches 1.png to 5.png. With the file: prefix ffmpeg
        // takes the rest of the output name as a plain path, whatever colons it holds.
        desktop::run("ffmpeg", {"-i", folder.filePath("%d.png"), "file:" + clip});
        editor->show();
    }

    QString picture(const QString& name, const QSize& size, const QColor& color) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(folder.filePath(name)));
        return folder.filePath(name);
    }

    QPushButton* button(const QString& text) const
    {
        const auto buttons = editor->findChildren<QPushButton*>();
        return *std::find_if(buttons.begin(), buttons.end(),
                             [&](const QPushButton* each) { return each->text() == text; });
    }

    void begin(const QString& job, const QString& path)
    {
        // The answers have to be in place before the click, which runs the button's handler before
        // it returns. Saving over an existing file needs a second answer.
        dialogs.expectFile(path);
        if (job == "保存视频" && QFile::exists(path))
            dialogs.expectMessage(QMessageBox::Yes);
        button(job)->click();
    }

    /// Gives the first line of what the editor says afterwards.
    QString perform(const QString& job, const QString& path)
    {
        begin(job, path);
        // The buttons are disabled while a job runs, so this one coming back marks the end.
        EXPECT_TRUE(waitFor([this] { return button("打开视频")->isEnabled(); }));
        return editor->findChild<QLabel*>()->text().section('\n', 0, 0);
    }

    void deleteFrameAt(int place)
    {
        auto& strip = *editor->findChild<QGraphicsView*>();
        const QPointF point(place * 102 + 50, 50);
        click(strip, point);
        sendMouse(strip, QEvent::MouseButtonDblClick, point);
        sendMouse(strip, QEvent::MouseButtonRelease, point);
    }

    static void expectFrames(const QString& video, const QList<QColor>& colors)
    {
        ASSERT_EQ(frameCount(video), colors.size());
        for (int i = 0; i < colors.size(); ++i)
            EXPECT_TRUE(
                colorsMatch(decodedFrame(video, i).pixelColor(110, 70), colors[i], kTolerance))
                << "frame " << i;
    }

    // Declared first because clip is built from it, and because it must outlive the editor.
    QTemporaryDir folder;
    const QString clip = folder.filePath("-concat:100%d 课.avi");
    DialogScript dialogs;
    std::unique_ptr<VideoEditor> editor = std::make_unique<VideoEditor>();
};

TEST_F(VideoEditorTest, EditsBeforeAndAfterASaveActOnTheRightFrames)
{
    perform("打开视频", clip);
    deleteFrameAt(1);
    const QString saved = folder.filePath("-y:%d.mp4");
    EXPECT_EQ(perform("保存视频", saved), "视频保存完毕");
    expectFrames(saved, {Qt::red, Qt::blue, Qt::yellow, Qt::cyan});

    // The first deletion leaves a gap in the strip: place 3 is still yellow, the fourth of the
    // original frames, not cyan.
    deleteFrameAt(3);
    EXPECT_EQ(perform("添加水印", picture("logo.png", {32, 32}, Qt::white)), "添加水印完成");
    EXPECT_EQ(perform("保存视频", saved), "视频保存完毕");
    expectFrames(saved, {Qt::red, Qt::blue, Qt::cyan});
    // The logo must cover this point near the bottom right corner, but not (110, 70), where
    // expectFrames() samples the frame's own colour.
    EXPECT_TRUE(colorsMatch(decodedFrame(saved, 1).pixelColor(150, 110), Qt::white, kTolerance));
}

TEST_F(VideoEditorTest, FailuresAreReportedAndLeaveTheTargetAlone)
{
    EXPECT_EQ(perform("打开视频", fileWith(folder.filePath("bad.avi"), "no video")),
              "视频解析失败");
    EXPECT_FALSE(button("保存视频")->isEnabled());

    perform("打开视频", clip);
    EXPECT_EQ(perform("添加水印", fileWith(folder.filePath("bad.png"), "no logo")), "添加水印失败");
    EXPECT_EQ(perform("保存视频", "/proc/clip.avi"), "视频保存失败");

    const auto restore = withoutFfmpeg();
    const QString target = fileWith(folder.filePath("old.avi"), "precious");
    EXPECT_EQ(perform("保存视频", target), "视频保存失败");
    EXPECT_EQ(contentsOf(target), "precious");
}

TEST_F(VideoEditorTest, OneJobRunsAtATimeAndEndsWithTheEditor)
{
    perform("打开视频", clip);
    const QString target = folder.filePath("unfinished.avi");
    // With perform() the job would be over before the checks below.
    begin("保存视频", target);
    for (const QPushButton* each : editor->findChildren<QPushButton*>())
        EXPECT_FALSE(each->isEnabled());
    deleteFrameAt(0);
    // All five frames are still there, so a double click during a job deletes nothing.
    EXPECT_EQ(editor->findChild<QGraphicsView*>()->items().size(), 5);

    editor.reset();
    EXPECT_TRUE(descendants().isEmpty());
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace

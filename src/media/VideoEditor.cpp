/*
 * Runs an editing session on numbered frame files in the img folder. Opening a video empties the
 * folder, has m_ffmpeg split the clip into it and loads the strip. Saving encodes the frames to a
 * file in the same folder and copies that to the chosen path; a watermark is stamped on the files
 * and the strip loaded again. m_job carries the state: setJob() locks the controls at the start,
 * slotProcessFinished() picks the ending by it, and the way out leads back to Job::None.
 */
#include "media/VideoEditor.h"

#include "foundation/Files.h"
#include "media/SafeCopy.h"
#include "platform/FileDialogs.h"
#include "platform/PrivateFolder.h"

#include <QBoxLayout>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr QMargins kMargins(10, 40, 10, 10);
constexpr QSize kPreviewSize(800, 480);
constexpr int kStripHeight = 130;
constexpr char kRenameError[] = "无法重命名图片";

QDir frameFolder()
{
    const QDir folder(platform::writableProgramPath("img"));
    folder.mkpath(folder.path());
    return folder;
}
} // namespace

VideoEditor::VideoEditor(QWidget* parent)
    : BaseDialog(parent), m_folder(frameFolder()), m_preview(new QLabel("请选择编辑的视频")),
      m_strip(new QGraphicsView(&m_scene))
{
    auto* buttons = new QHBoxLayout;
    m_openButton = addButton(*buttons, "打开视频", &VideoEditor::slotOpenVideo);
    m_saveButton = addButton(*buttons, "保存视频", &VideoEditor::slotSaveVideo);
    m_logoButton = addButton(*buttons, "添加水印", &VideoEditor::slotAddLogo);
    buttons->addStretch();

    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setWordWrap(true);
    m_preview->setMinimumSize(kPreviewSize);
    m_strip->setFixedHeight(kStripHeight);
    m_strip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargins);
    layout->addLayout(buttons);
    layout->addWidget(m_preview);
    layout->addWidget(m_strip);

    connect(&m_scene, &ToolScene::selectionChanged, this, &VideoEditor::selectionChanged);
    connect(&m_scene, &ToolScene::loaded, this, [this] { setJob(Job::None); });
    connect(&m_scene, &ToolScene::frameDeleted, this, [this] {
        m_preview->clear();
        setJob(Job::None); // the last frame may have gone
    });
    connect(&m_ffmpeg, &FFMpegCmd::cmdFinished, this, &VideoEditor::slotProcessFinished);
    connect(&m_logoThread, &AddLogoThread::cmdFinished, this, &VideoEditor::slotProcessFinished);
    // setJob() touches the buttons and m_strip, so it can't run before they exist.
    setJob(Job::None);
}

VideoEditor::~VideoEditor()
{
    // A scene announces the loss of its selection while it is destroyed.
    m_scene.disconnect(this);
}

QPushButton* VideoEditor::addButton(QBoxLayout& row, const QString& text,
                                    void (VideoEditor::*slot)())
{
    auto* button = new QPushButton(text);
    connect(button, &QPushButton::clicked, this, slot);
    row.addWidget(button);
    return button;
}

void VideoEditor::slotOpenVideo()
{
    const QString path =
        platform::askOpenPath(this, "打开视频", {}, "avi(*.avi *.mp4);;mp4(*.mp4)");
    if (path.isEmpty())
        return;
    m_preview->setText("正在解析视频，请耐心等待");
    setJob(Job::Split);
    // Loading runs up to the first missing number: were a clip of 300 frames followed by one of
    // 200, old frames 201 to 300 would end up on the strip.
    m_scene.removeFrames();
    m_ffmpeg.split(path);
}

void VideoEditor::slotSaveVideo()
{
    // encodedPath() takes its suffix from m_savePath, which therefore has to stay the same until
    // finishEncode() is through.
    m_savePath = platform::askSavePath(this, "保存视频", {}, "abi(*.avi);;mp4(*.mp4);;mpg(*.mpg)");
    if (m_savePath.isEmpty())
        return;
    m_preview->setText("正在保存视频，请耐心等待");
    setJob(Job::Encode);
    // When renaming fails no process starts that could report back, so the ending is called
    // directly.
    if (m_scene.renumberFrames())
        m_ffmpeg.encode(encodedPath());
    else
        finishEncode(kRenameError);
}

void VideoEditor::slotAddLogo()
{
    const QString path = platform::askOpenPath(this, "选择水印", {}, "img(*.png *.jpg)");
    if (path.isEmpty())
        return;
    m_preview->setText("正在添加水印，请耐心等待");
    setJob(Job::Watermark);
    // The strip is loaded anew afterwards, which takes frames without gaps.
    if (m_scene.renumberFrames())
        m_logoThread.stampLogo(path, m_scene.framePaths());
    else
        finishWatermark(kRenameError);
}

// Both workers report here, with an empty error for success. During Job::None and Job::Load a
// report has no effect.
void VideoEditor::slotProcessFinished(const QString& error)
{
    if (m_job == Job::Split)
        finishSplit(error);
    else if (m_job == Job::Encode)
        finishEncode(error);
    else if (m_job == Job::Watermark)
        finishWatermark(error);
}

void VideoEditor::selectionChanged()
{
    const QString path = m_scene.selectedPath();
    if (!path.isEmpty())
        showFrame(path);
}

void VideoEditor::finishSplit(const QString& error)
{
    // An empty error isn't enough: without the first frame there is nothing to load.
    if (!error.isEmpty() || !QFile::exists(m_scene.framePath(1)))
        return fail("视频解析失败", error);
    showFrame(m_scene.framePath(1));
    loadStrip();
}

void VideoEditor::finishEncode(const QString& error)
{
    // copySafely() lets events run, and m_job is still Encode meanwhile, so the buttons stay
    // disabled.
    const bool saved = error.isEmpty() && copySafely(encodedPath(), m_savePath);
    QFile::remove(encodedPath());
    if (!saved)
        return fail("视频保存失败", error.isEmpty() ? "无法写入 " + m_savePath : error);
    m_preview->setText("视频保存完毕");
    setJob(Job::None);
}

void VideoEditor::finishWatermark(const QString& error)
{
    if (!error.isEmpty())
        return fail("添加水印失败", error);
    m_preview->setText("添加水印完成");
    loadStrip();
}

void VideoEditor::fail(const QString& what, const QString& reason)
{
    m_preview->setText(what + '\n' + reason);
    setJob(Job::None);
}

// Saving and watermarking also need a frame on the strip. A strip that isn't interactive takes no
// double clicks, so no frame is deleted under a running job.
void VideoEditor::setJob(Job job)
{
    m_job = job;
    const bool idle = job == Job::None;
    const bool canEdit = idle && !m_scene.framePaths().isEmpty();
    m_openButton->setEnabled(idle);
    m_saveButton->setEnabled(canEdit);
    m_logoButton->setEnabled(canEdit);
    m_strip->setInteractive(idle);
}

void VideoEditor::loadStrip()
{
    setJob(Job::Load);
    m_scene.reloadFrames();
}

void VideoEditor::showFrame(const QString& path)
{
    // The frame keeps its shape: 1920 x 1080 in a label of 800 x 480 becomes 800 x 450.
    m_preview->setPixmap(QPixmap::fromImage(
        QImage(path).scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

/// ffmpeg writes beside the frames, so that a failed or abandoned save leaves the target alone.
QString VideoEditor::encodedPath() const
{
    return m_folder.filePath("video" + suffixOf(m_savePath));
}

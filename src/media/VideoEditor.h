#pragma once

#include "foundation/widgets/BaseDialog.h"
#include "media/AddLogoThread.h"
#include "media/FFMpegCmd.h"
#include "media/ToolScene.h"

class QBoxLayout;
class QLabel;

/// Splits a clip into frames, lets the teacher delete some and add a watermark, and makes a new,
/// silent video of the rest. One job runs at a time, and ends with the editor.
class VideoEditor : public BaseDialog
{
    Q_OBJECT

public:
    explicit VideoEditor(QWidget* parent = nullptr);
    ~VideoEditor() override;

private:
    enum class Job { None, Split, Load, Encode, Watermark };

    QPushButton* addButton(QBoxLayout& row, const QString& text, void (VideoEditor::*slot)());
    void slotOpenVideo();
    void slotSaveVideo();
    void slotAddLogo();
    void slotProcessFinished(const QString& error);
    void selectionChanged();

    void finishSplit(const QString& error);
    void finishEncode(const QString& error);
    void finishWatermark(const QString& error);
    void fail(const QString& what, const QString& reason);
    void setJob(Job job);
    void loadStrip();
    void showFrame(const QString& path);
    QString encodedPath() const;

    QDir m_folder;
    ToolScene m_scene{m_folder};
    FFMpegCmd m_ffmpeg{m_folder};
    AddLogoThread m_logoThread;
    QPushButton* m_openButton;
    QPushButton* m_saveButton;
    QPushButton* m_logoButton;
    QLabel* m_preview;
    QGraphicsView* m_strip;
    Job m_job = Job::None;
    QString m_savePath;
};

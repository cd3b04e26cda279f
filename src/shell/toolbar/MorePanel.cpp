/*
 * Builds a sheet of three sections: commands to insert and import, rows of tools, and page
 * backgrounds. The first two come from constant tables and from toolKinds(), pass through
 * addGrid() and send an ActionId to the tool bar on a click. The backgrounds bypass that path:
 * their tiles emit a colour or a picture as a signal, either at once or after a dialog. The
 * sections are laid out for nine columns, the length of the first row, so that they line up.
 */
#include "shell/toolbar/MorePanel.h"

#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/widgets/ColorChooser.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/tools/ToolFactory.h"
#include "platform/FileDialogs.h"
#include "shell/toolbar/MainToolbar.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {
constexpr CommandButton kInserts[] = {
    {"toolButton_text", "文字", "47.png", ActionId::InsertText, "Text"},
    {"toolButton_image", "图片", "46.png", ActionId::InsertPicture, "Picture"},
    {"toolButton_tuchuan", "图窗", "36.png", ActionId::InsertImageWindow, "Picture Window"},
    {"toolButton_flash", "flash", "37.png", ActionId::InsertFlash, "Flash"},
    {"toolButton_video", "视频", "38.png", ActionId::InsertVideo, "Video"},
    {"toolButton_tabel", "表格", "39.png", ActionId::InsertTable, "Table"},
    {"toolButton_sound", "声音", "40.png", ActionId::InsertAudio, "Sound"},
    {"toolButton_weblinker", "网络链接", "41.png", ActionId::InsertWebLink, "Web Page"},
    {"toolButton_3d", "3D模型", "42.png", ActionId::InsertModel, "3-D Model"},
};
// The last entry gets a button that the constructor hides, yet commandRows() still lists it.
constexpr CommandButton kImports[] = {
    {"toolButton_word", "Word", "43.png", ActionId::ImportWord, "Word"},
    {"toolButton_excel", "Excel", "44.png", ActionId::ImportExcel, "Excel"},
    {"toolButton_ppt", "PPT", "45.png", ActionId::ImportPpt, "PowerPoint"},
};

// Eight entries, so this row ends one column short of kInserts; the constructor fills that cell.
constexpr CommandButton kViewing[] = {
    {"toolButton_zoomin", "放大", "64.png", ActionId::ZoomIn, "Zoom In"},
    {"toolButton_zoomout", "缩小", "65.png", ActionId::ZoomOut, "Zoom Out"},
    {"toolButton_freemove", "漫游", "66.png", ActionId::FreeMove, "Pan"},
    {"toolButton_undo1", "撤销", "undo.png", ActionId::Undo, "Undo"},
    {"toolButton_redo", "重做", "redu.png", ActionId::Redo, "Redo"},
    {"toolButton_playback", "回放", "67.png", ActionId::ReplayPlay, "Play"},
    {"toolButton_screenlock", "黑屏", "60.png", ActionId::ScreenHold, "Lock Screen"},
    {"toolButton_record", "录制", "57.png", ActionId::RecordScreen, "Record Screen"},
};
// What follows the teaching tools of each shelf in its row.
constexpr CommandButton kAfterCovers[] = {
    {"toolButton_magnifyingglass", "放大镜", "53.png", ActionId::Magnifier, "Magnifier"},
    {"toolButton_screencapture", "屏幕拍照", "55.png", ActionId::CaptureScreen,
     "Capture the Screen"},
    {"toolButton_pagecapture", "页面拍照", "55.png", ActionId::CapturePage, "Capture the Page"},
    {"toolButton_camera", "摄像头", "56.png", ActionId::Camera, "Document Camera"},
    {"toolButton_doublescreen", "双屏", "61.png", ActionId::SplitScreen, "Split Screen"},
    {"toolButton_mathinput", "数学输入", "58.png", ActionId::MathInput, "Math Input"},
};
constexpr CommandButton kAfterInstruments[] = {
    {"toolButton_pptpage", "PPT讲课", "59.png", ActionId::PptLecture, "Present Slides"},
    {"toolButton_videoeditor", "视频编辑", "video_editor.png", ActionId::VideoEditor,
     "Video Editor"},
    {"toolButton_phone", "手机连接", "phone_qr.png", ActionId::PhoneQrCode, "Connect a Phone"},
    {"toolButton_classroom", "加入课堂", "join_classroom.png", ActionId::JoinClassroom,
     "Join a Classroom"},
};

/// The teaching tools of the shelf, then `rest`.
std::vector<CommandButton> shelfRow(ToolShelf shelf, ButtonRow rest)
{
    // Copies the pointers of each matching kind, not its strings, so the texts behind toolKinds()
    // must outlive the row.
    std::vector<CommandButton> row;
    for (const ToolKind& kind : toolKinds()) {
        if (kind.shelf == shelf)
            row.push_back({kind.name, kind.caption, kind.icon, kind.id, kind.text});
    }
    row.insert(row.end(), rest.begin(), rest.end());
    return row;
}

// Each background row holds this many tiles and one more that opens a dialog, nine cells in all.
// The constructor also uses it as the index of the ninth grid column, so changing it moves the
// filler there.
constexpr int kBackgroundCount = 8;
constexpr QRgb kPageColors[kBackgroundCount] = {
    qRgb(225, 225, 225), qRgb(255, 255, 255), qRgb(51, 51, 51),  qRgb(15, 39, 30),
    qRgb(14, 99, 78),    qRgb(22, 84, 69),    qRgb(0, 156, 174), qRgb(0, 155, 128),
};
} // namespace

std::vector<ButtonRow> MorePanel::commandRows()
{
    // These rows point into the constant tables above, which live as long as the program. A vector
    // from shelfRow() must not be returned this way, since its row would point at freed entries.
    return {kInserts, kImports, kViewing, kAfterCovers, kAfterInstruments};
}

MorePanel::MorePanel(MainToolbar& toolbar)
    : ToolPanel(toolbar, Kind::Sheet, "label_more", {761, 641})
{
    // The PowerPoint import is connected like the others and then hidden. Its column stays open
    // because the picture window button stands above it in the first row.
    addGrid(" 插入", {kInserts, kImports}, [this](ToolButton* button, const CommandButton& entry) {
        sendOnClick(button, entry.id);
        if (entry.id == ActionId::ImportPpt)
            button->hide();
    });

    const auto sendEach = [this](ToolButton* button, const CommandButton& entry) {
        sendOnClick(button, entry.id);
    };
    // The vectors from shelfRow() are temporaries that live to the end of this statement. That is
    // enough, since addGrid() reads each row before it returns and sendOnClick() copies the id.
    QGridLayout* tools = addGrid(" 工具",
                                 {kViewing, shelfRow(ToolShelf::Covers, kAfterCovers),
                                  shelfRow(ToolShelf::Instruments, kAfterInstruments)},
                                 sendEach);
    // An empty last column lines the tools up with the rows above and below. What fills it lets a
    // ninth tool there take the clicks.
    auto* filler = new QWidget;
    filler->setAttribute(Qt::WA_TransparentForMouseEvents);
    tools->addWidget(filler, 0, kBackgroundCount);
    // The same stretch as addGrid() gives the other columns; without it an empty column would get
    // no share of the width.
    tools->setColumnStretch(kBackgroundCount, 1);

    addBackgrounds();
}

void MorePanel::addBackgrounds()
{
    addHeader(" 背景");
    auto* rows = new QVBoxLayout;
    rows->setSpacing(16);
    box()->addLayout(rows);
    const auto addRow = [rows] {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        rows->addLayout(row);
        return row;
    };

    QBoxLayout* colors = addRow();
    for (int i = 0; i < kBackgroundCount; ++i) {
        const QColor color(kPageColors[i]);
        const QString number = QString::number(i + 1);
        addBackground(colors, ToolButton::swatch("toolButton_page_color" + number, color),
                      [this, color] { emit changePageColor(color); });
    }
    addBackground(colors, ToolButton::moreTile("toolButton_page_color_more"),
                  [this] { choosePageColor(); });

    QBoxLayout* pictures = addRow();
    for (int i = 0; i < kBackgroundCount; ++i) {
        const QString number = QString::number(i + 1);
        // The tile and the page use different files: tile 1 shows B1.png and sends bb1.png.
        addBackground(pictures,
                      ToolButton::tile("toolButton_page_img" + number, 'B' + number + ".png"),
                      [this, path = ToolButton::picturePath("bb" + number + ".png")] {
                          // The signal takes a QPixmap, so the path is turned into one here, and
                          // the file is loaded on the click instead of when the panel is built.
                          emit changePageImage(path);
                      });
    }
    addBackground(pictures, ToolButton::moreTile("toolButton_page_img_more"),
                  [this] { choosePagePicture(); });
}

void MorePanel::addBackground(QBoxLayout* row, ToolButton* button,
                              const std::function<void()>& onClick)
{
    // Each cell of the row is as wide as the others, as a column of the sections above.
    row->addWidget(button, 1, Qt::AlignHCenter);
    // Connected first and so run first: the panels are closed before `onClick` sends a value or
    // opens a dialog.
    connect(button, &QToolButton::clicked, &m_toolbar, &MainToolbar::hidePopups);
    connect(button, &QToolButton::clicked, this, onClick);
}

void MorePanel::choosePageColor()
{
    if (const auto color = askColor(window()))
        emit changePageColor(*color);
}

void MorePanel::choosePagePicture()
{
    const QString path =
        platform::askOpenPath(window(), uiText(588, "Open File"), appDir() + "/Media/background",
                              "images(*.jpg;*.png;*.bmp;)");
    if (path.isEmpty())
        return;
    const QPixmap picture(path);
    // A file that can't be read or decoded shows only as a null QPixmap, so the check keeps an
    // empty picture from being sent to the page.
    if (picture.isNull())
        showError("Can not read the picture " + path);
    else
        emit changePageImage(picture);
}

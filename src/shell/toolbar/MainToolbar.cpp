#include "shell/toolbar/MainToolbar.h"

#include "shell/toolbar/FigurePanel.h"
#include "shell/toolbar/MorePanel.h"
#include "shell/toolbar/PenPanel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QTimer>

namespace {
constexpr int kBarHeight = 70;

constexpr CommandButton kMenuButtons[] = {
    {"toolButton_menuOpen", "打开      ", "15.png", ActionId::OpenFile, "Open"},
    {"toolButton_menuImport", "导入      ", "14.png", ActionId::Import, "Import"},
    {"toolButton_menuExport", "导出      ", "1.png", ActionId::Export, "Export"},
    {"toolButton_menuSave", "保存     ", "2.png", ActionId::SaveFile, "Save File"},
    {"toolButton_menuSaveAs", "另存为    ", "3.png", ActionId::SaveAs, "Save As"},
    {"toolButton_menuPrint", "打印      ", "4.png", ActionId::Print, "Print"},
    {"toolButton_menuSettings", "设置      ", "settings.png", ActionId::Settings, "Settings"},
    {"toolButton_menuHep", "使用说明  ", "5.png", ActionId::Manual, "Manual"},
    {"toolButton_menuAbout", "关于      ", "8.png", ActionId::About, "About"},
    {"toolButton_menuExit", "退出      ", "6.png", ActionId::Exit, "Exit"},
};

constexpr CommandButton kEraserButtons[] = {
    {"toolButton_eraserObj", "对象擦 ", "88.png", ActionId::ObjectEraser, "Object Eraser"},
    {"toolButton_eraserBmpB", "位图擦（大） ", "85.png", ActionId::LargePointEraser, "Eraser"},
    {"toolButton_eraserBmpS", "位图擦（小） ", "85.png", ActionId::PointEraser, "Small Eraser"},
    {"toolButton_eraserImage", "图片擦       ", "89.png", ActionId::PictureEraser,
     "Picture Eraser"},
    {"toolButton_eraserClear", "清除页面     ", "87.png", ActionId::ClearPage, "Clear Page"},
};

constexpr CommandButton kNewPageButtons[] = {
    {"toolButton_whitePage", "白板页    ", "91.png", ActionId::InsertWhitePage, "Blank Page"},
    {"toolButton_imagePage", "图片页    ", "89.png", ActionId::InsertImagePage, "Picture Page"},
    {"toolButton_screenPage", "屏幕页    ", "90.png", ActionId::InsertScreenPage,
     "Screen Snapshot"},
};

ToolPanel* createList(MainToolbar& toolbar, const char* name, const QSize& size, ButtonRow entries)
{
    auto* list = new ToolPanel(toolbar, ToolPanel::Kind::List, name, size);
    for (const CommandButton& entry : entries) {
        list->addCommand(entry);
        if (entry.id == ActionId::Export)
            list->addSeparator();
    }
    return list;
}

// The panels' choices go out as the tool bar's own signals.

PenPanel* relayed(MainToolbar& toolbar, PenPanel* pen)
{
    QObject::connect(pen, &PenPanel::actionClicked, &toolbar, &MainToolbar::actionClicked);
    QObject::connect(pen, &PenPanel::changePenColor, &toolbar, &MainToolbar::changePenColor);
    QObject::connect(pen, &PenPanel::changePenTuxture, &toolbar, &MainToolbar::changePenTuxture);
    QObject::connect(pen, &PenPanel::changePenObject, &toolbar, &MainToolbar::changePenObject);
    QObject::connect(pen, &PenPanel::changePenWidth, &toolbar, &MainToolbar::changePenWidth);
    QObject::connect(pen, &PenPanel::changePenTrans, &toolbar, &MainToolbar::changePenTrans);
    return pen;
}

FigurePanel* relayed(MainToolbar& toolbar, FigurePanel* figure)
{
    QObject::connect(figure, &FigurePanel::actionClicked, &toolbar, &MainToolbar::actionClicked);
    QObject::connect(figure, &FigurePanel::changeFigureColor, &toolbar,
                     &MainToolbar::changeFigureColor);
    QObject::connect(figure, &FigurePanel::changeFigureWidth, &toolbar,
                     &MainToolbar::changeFigureWidth);
    QObject::connect(figure, &FigurePanel::changeFigureTrans, &toolbar,
                     &MainToolbar::changeFigureTrans);
    QObject::connect(figure, &FigurePanel::changeLineColor, &toolbar,
                     &MainToolbar::changeLineColor);
    QObject::connect(figure, &FigurePanel::changeLineWidth, &toolbar,
                     &MainToolbar::changeLineWidth);
    QObject::connect(figure, &FigurePanel::changeLineTrans, &toolbar,
                     &MainToolbar::changeLineTrans);
    return figure;
}

MorePanel* relayed(MainToolbar& toolbar, MorePanel* more)
{
    QObject::connect(more, &MorePanel::changePageColor, &toolbar, &MainToolbar::changePageColor);
    QObject::connect(more, &MorePanel::changePageImage, &toolbar, &MainToolbar::changePageImage);
    return more;
}

bool leavesPanelsOpen(ActionId id)
{
    return id == ActionId::ZoomIn || id == ActionId::ZoomOut
           || id == ActionId::TransparentAnnotation;
}
} // namespace

std::vector<ButtonRow> MainToolbar::listRows()
{
    return {kMenuButtons, kEraserButtons, kNewPageButtons};
}

MainToolbar::MainToolbar(QWidget* board) : QWidget(board)
{
    setObjectName("MainToolbar");
    setCursor(Qt::ArrowCursor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(createLeftBar(), 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(createMiddleBar(), 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(createRightBar(), 0, Qt::AlignBottom);

    for (QObject* plate : children())
        plate->installEventFilter(this);
    board->installEventFilter(this);
    installEventFilter(this);
    setGeometry(board->rect());
}

ToolPanel* MainToolbar::createLeftBar()
{
    auto* bar = new ToolPanel(*this, ToolPanel::Kind::Bar, "label_left", {150, kBarHeight});
    addOpener(bar, {"toolButton_memu", "菜单", "16.png"},
              createList(*this, "label_menu", {191, 381}, kMenuButtons));
    bar->addCommand({"toolButton_mini", "标注", "17.png", ActionId::TransparentAnnotation});
    return bar;
}

ToolPanel* MainToolbar::createMiddleBar()
{
    auto* bar = new ToolPanel(*this, ToolPanel::Kind::Bar, "label_mid", {400, kBarHeight});
    m_figurePanel = relayed(*this, new FigurePanel(*this));

    QAbstractButton* select = bar->addButton({"toolButton_select", "选择", "21.png"});
    connect(select, &QAbstractButton::clicked, this, [this, select] {
        sendCommand(ActionId::Select);
        m_toolGroup = select;
        checkToolButton(select);
    });
    QAbstractButton* pen = addGroup(bar, {"toolButton_pen", "画笔", "23.png", ActionId::LastPen},
                                    relayed(*this, new PenPanel(*this)));
    QAbstractButton* figure = addGroup(bar, {"toolButton_figure", "图形", "63.png"}, m_figurePanel);
    QAbstractButton* eraser =
        addGroup(bar, {"toolButton_eraser", "橡皮", "25.png", ActionId::LastEraser},
                 createList(*this, "label_eraser", {211, 231}, kEraserButtons));
    bar->addCommand({"toolButton_undo", "撤销", "27.png", ActionId::Undo});
    addOpener(bar, {"toolButton_more", "更多", "29.png"}, relayed(*this, new MorePanel(*this)));

    m_toolButtons = {select, pen, figure, eraser};
    for (QAbstractButton* button : qAsConst(m_toolButtons))
        button->setCheckable(true);
    checkToolButton(pen);
    return bar;
}

ToolPanel* MainToolbar::createRightBar()
{
    auto* bar = new ToolPanel(*this, ToolPanel::Kind::Bar, "label_right", {260, kBarHeight});
    addGroup(bar, {"toolButton_newpage", "新建", "24.png", ActionId::NewPage},
             createList(*this, "label_newpage", {161, 131}, kNewPageButtons));
    bar->addCommand({"toolButton_last", "上一页", "33.png", ActionId::PreviousPage});
    addPageIndicator(bar);
    bar->addCommand({"toolButton_next", "下一页", "35.png", ActionId::NextPage});
    return bar;
}

void MainToolbar::addPageIndicator(ToolPanel* bar)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    bar->box()->addLayout(column);
    const auto addHalf = [&](const char* name, const char* caption, int height) {
        auto* button = new ToolButton({name, caption, nullptr}, Qt::ToolButtonTextOnly);
        button->setFixedSize(68, height);
        connect(button, &QToolButton::clicked, this, [this] { sendCommand(ActionId::ToggleDock); });
        column->addWidget(button);
        return button;
    };
    // The heights put the number level with the icons, and the word with their captions.
    m_pageIndex = addHalf("toolButton_pageIndex2", "1/1", 33);
    m_pageIndex->setStyleSheet("font-size: 11pt; font-weight: bold;");
    addHalf("toolButton_pageIndex1", "页码", 22);
}

void MainToolbar::addPopup(ToolPanel* panel)
{
    panel->hide();
    m_popups << panel;
}

void MainToolbar::addOpener(ToolPanel* bar, const CommandButton& entry, ToolPanel* panel)
{
    addPopup(panel);
    QAbstractButton* button = bar->addButton(entry);
    connect(button, &QAbstractButton::clicked, this,
            [this, panel, button] { showPopup(panel, button); });
}

QAbstractButton* MainToolbar::addGroup(ToolPanel* bar, const CommandButton& entry, ToolPanel* panel)
{
    addPopup(panel);
    QAbstractButton* button = bar->addButton(entry);
    // Holding the button counts as one further click.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(510);
    button->setAutoRepeatInterval(100'000);
    connect(button, &QAbstractButton::clicked, this, [this, button, panel, id = entry.id] {
        groupClicked(button, panel, panel == m_figurePanel ? m_figurePanel->lastFigureId() : id);
    });
    return button;
}

void MainToolbar::groupClicked(QAbstractButton* button, ToolPanel* panel, ActionId id)
{
    // Letting go must not close the panel that holding has just opened.
    if (std::exchange(m_openedByHolding, false) && panel->isVisible())
        return;
    if (m_toolGroup == button && !panel->isVisible()) {
        showPopup(panel, button);
        m_openedByHolding = button->isDown();
        return;
    }

    const bool isTool = button->isCheckable();
    if (isTool)
        hidePopups();
    emit actionClicked(id);
    // Only now: the board answers a pen that is put down with resetToolSelection().
    m_toolGroup = button;
    if (isTool)
        checkToolButton(button);
}

void MainToolbar::sendCommand(ActionId id)
{
    if (!leavesPanelsOpen(id))
        hidePopups();
    // The magnifier takes a picture of the screen, which the panel has to leave first.
    constexpr int kMagnifierDelayMs = 10;
    if (id == ActionId::Magnifier)
        QTimer::singleShot(kMagnifierDelayMs, this, [this, id] { emit actionClicked(id); });
    else
        emit actionClicked(id);
}

void MainToolbar::setPageIndex(int current, int count)
{
    m_pageIndex->setText(QString("%1/%2").arg(current + 1).arg(count));
}

bool MainToolbar::hidePopups()
{
    bool wasOpen = false;
    for (ToolPanel* panel : qAsConst(m_popups)) {
        wasOpen = wasOpen || panel->isVisible();
        panel->hide();
    }
    return wasOpen;
}

void MainToolbar::resetToolSelection()
{
    m_toolGroup = nullptr;
    for (QAbstractButton* tool : qAsConst(m_toolButtons))
        tool->setChecked(false);
}

void MainToolbar::checkToolButton(const QAbstractButton* button)
{
    for (QAbstractButton* tool : qAsConst(m_toolButtons))
        tool->setChecked(tool == button);
}

void MainToolbar::showPopup(ToolPanel* panel, const QWidget* button)
{
    constexpr int kGapAboveButton = 10;
    constexpr int kGapAtEdge = 2;
    hidePopups();
    const QSize size = panel->sizeHint();
    const QPoint anchor = button->mapTo(this, {button->width() / 2, -kGapAboveButton});
    const int x = std::min(anchor.x() - size.width() / 2, width() - size.width() - kGapAtEdge);
    const int y = anchor.y() - size.height();
    panel->setGeometry({{std::max(x, kGapAtEdge), std::max(y, 0)}, size});
    panel->raise();
    panel->show();
}

bool MainToolbar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == this) {
        if (type == QEvent::Show || type == QEvent::Hide)
            updateMask();
    } else if (watched == parent()) {
        if (type == QEvent::Resize) {
            hidePopups();
            setGeometry(parentWidget()->rect());
        }
    } else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ShowToParent
               || type == QEvent::HideToParent) {
        updateMask();
    }
    return false;
}

void MainToolbar::updateMask()
{
    setMask(childrenRegion());
    emit platesChanged(isVisible() ? childrenRegion() : QRegion());
}

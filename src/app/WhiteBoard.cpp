/*
 * Builds the main window around the graphics view and joins the dock, tool bar, overlays, network
 * links and touch frame to it. Clicks on the bar, page keys and many remote commands meet in
 * actionClicked(), which runs the window's own command and then tells the view. The window changes
 * between full screen, with the tool bar and a floating dock, and edit mode, with the dock in its
 * place and no bar. Closing goes from closeEvent() through shutDown() to the closed signal, on
 * which the connected parts stop.
 */
#include "app/WhiteBoard.h"

#include "app/ExternalPrograms.h"
#include "app/MediaCommands.h"
#include "app/OverlayCommands.h"
#include "app/Skins.h"
#include "app/ToolbarLink.h"
#include "foundation/Desktop.h"
#include "foundation/Files.h"
#include "foundation/Folders.h"
#include "foundation/widgets/LongWork.h"
#include "platform/TouchFrame.h"
#include "platform/WindowMessages.h"
#include "shell/dock/ResPannel.h"
#include "shell/settings/AboutDlg.h"
#include "shell/settings/BaseConfig.h"
#include "shell/settings/TmyConfig.h"
#include "shell/toolbar/MainToolbar.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/lesson/LessonDocument.h"
#include "views/lesson/LessonFile.h"
#include "views/menus/ContextMenus.h"
#include "views/remote/Classroom.h"
#include "views/remote/PhoneRemote.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

namespace {
constexpr QSize kDockSize(300, 500);
} // namespace

// The title is set before listenForRemoteCommands(), which passes it on, and createView() runs
// before the steps that use m_view.
WhiteBoard::WhiteBoard(const QString& lessonPath)
    : QMainWindow(nullptr, Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle("Tabulo");
    setWindowIcon(QIcon(":/UI/Icon/appIcon.png"));
    setAttribute(Qt::WA_WindowPropagation);
    setAcceptDrops(true);
    resize(desktopRect().size());

    createView();
    createDock();
    createNetworkLinks();
    createMediaTools();
    addWindowCommands();
    (new OverlayCommands(*this))->addCommands(m_commands);
    addSkinCommands(m_commands);
    addExternalProgramCommands(m_commands);
    listenForRemoteCommands();

    // The timer fires only once the event loop runs, after main() has shown the window. The lambda
    // keeps a copy of the path, since the reference may be gone by then.
    constexpr int kStartDelayMs = 30;
    QTimer::singleShot(kStartDelayMs, this, [this, lessonPath] { uiTimeout(lessonPath); });
}

// Defined here, where TouchFrame is a complete type, as the unique_ptr needs in order to delete
// it.
WhiteBoard::~WhiteBoard() = default;

void WhiteBoard::createView()
{
    m_view = new GraphicsView(this);
    connect(m_view, &GraphicsView::boardVisibilityWanted, this, &WhiteBoard::setBoardVisible);
    connect(this, &WhiteBoard::textReceived, m_view, &GraphicsView::handInText);
    connect(this, &WhiteBoard::menusToggled, &m_view->menus(), &ContextMenus::toggleMenus);
    connect(this, &WhiteBoard::retranslate, &m_view->menus(), &ContextMenus::retranslateMenus);
    setCentralWidget(m_view);
    m_view->setFocus();
}

void WhiteBoard::createDock()
{
    m_dock = new ResPannel(*m_view, this);
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, m_dock);
    m_dock->hide(); // or it would flash up before the window goes full screen
    connect(this, &WhiteBoard::retranslate, m_dock, &ResPannel::retranslate);
    m_commands.add(ActionId::ToggleDock, [this] { m_dock->setVisible(!m_dock->isVisible()); });
}

void WhiteBoard::createNetworkLinks()
{
    auto* classroom = new Classroom(m_view->lesson(), this);
    classroom->addCommands(m_commands);
    connect(classroom, &Classroom::enableAction, m_view, &GraphicsView::enableAction);
    connect(this, &WhiteBoard::closed, classroom, &Classroom::leaveClassroom);

    auto* phone = new PhoneRemote(m_view->lesson(), this);
    phone->addCommands(m_commands);
    connect(this, &WhiteBoard::closed, &phone->server(), &MobileServer::notifyClose);
}

void WhiteBoard::createMediaTools()
{
    auto* media = new MediaCommands(*this);
    media->addCommands(m_commands);
    connect(m_view, &GraphicsView::blackScreen, media, &MediaCommands::screenHold);
    connect(this, &WhiteBoard::closed, media, &MediaCommands::closeRecorder);
    // Edit mode has no tool bar, so a wish to show it counts only in full screen.
    connect(m_view, &GraphicsView::toolbarVisibilityWanted, this,
            [this](bool visible) { showMainToolbar(visible && isFullScreen()); });
}

void WhiteBoard::addWindowCommands()
{
    // Both go through close(), and so through the save question in closeEvent().
    m_commands.add({ActionId::Exit, ActionId::CloseWindow}, [this] { close(); });
    m_commands.add(ActionId::FullScreenMode, [this] { enterFullScreenMode(); });
    m_commands.add(ActionId::EditMode, [this] { enterEditMode(); });
    m_commands.add(ActionId::MaximizeWindow,
                   [this] { isMaximized() ? showNormal() : showMaximized(); });
    m_commands.add(ActionId::MinimizeWindow, [this] { showMinimized(); });
    m_commands.add(ActionId::Settings, [this] { showBaseConfig(); });
    m_commands.add(ActionId::CustomizeToolbar, [this] { TmyConfig(this).exec(); });
    m_commands.add(ActionId::About, [this] { AboutDlg(this).exec(); });
}

void WhiteBoard::listenForRemoteCommands()
{
    connect(new platform::MessageWindow(windowTitle(), this), &platform::MessageWindow::received,
            this, &WhiteBoard::receive);
    m_touchFrame = std::make_unique<platform::TouchFrame>();
    // Queued, because one of the keys closes the window and so deletes the frame.
    connect(
        m_touchFrame.get(), &platform::TouchFrame::hotKey, this,
        [this](int keyID) { m_remote.hotKey(keyID); }, Qt::QueuedConnection);
}

// A remote command is carried out at once, while text is handed to whenIdle(). The text is decoded
// here and captured by value, because the message itself is only a reference. Other messages and
// empty texts are dropped.
void WhiteBoard::receive(const platform::WindowMessage& message)
{
    if (message.number == platform::MessageNumber::RemoteCommand)
        m_remote.shortcut(message.wParam);
    else if (message.number == platform::MessageNumber::CopyData && !message.data.isEmpty())
        LongWork::whenIdle(
            this, [this, text = QString::fromUtf8(message.data)] { emit textReceived(text); });
}

void WhiteBoard::showMainToolbar(bool show)
{
    // Made on the first call and then kept, so its signals are connected just once.
    if (!m_toolbar) {
        m_toolbar = new MainToolbar(this);
        linkToolbar(m_toolbar, m_view);
        connect(m_toolbar, &MainToolbar::actionClicked, this, &WhiteBoard::actionClicked);
    }
    m_toolbar->setVisible(show);
}

void WhiteBoard::showBaseConfig()
{
    BaseConfig dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Saved before the others are told, so that they can read the new settings.
    dialog.saveSettings();
    emit retranslate();
    m_view->toolSettings().readConfig();
}

void WhiteBoard::actionClicked(ActionId id)
{
    // The view gets the id even when the window has a command for it.
    m_commands.run(id);
    m_view->actionClicked(id);
}

void WhiteBoard::uiTimeout(const QString& lessonPath)
{
    enterFullScreenMode();
    if (isLessonPath(lessonPath))
        m_view->document().openPath(lessonPath);
}

void WhiteBoard::enterFullScreenMode()
{
    m_dock->hide();
    // Only a dock that was still attached gets the default place. One that floats already stays
    // where the user has put it.
    if (!m_dock->isFloating()) {
        m_dock->setFloating(true);
        m_dock->setGeometry({desktopRect().topLeft(), kDockSize});
    }
    showMainToolbar(true);
    showFullScreen();
}

void WhiteBoard::enterEditMode()
{
    m_dock->setFloating(false);
    m_dock->show();
    // Sizes docks within the window's layout, so the dock has to be attached and shown first.
    resizeDocks({m_dock}, {kDockSize.width()}, Qt::Horizontal);
    showMainToolbar(false);
    showMaximized();
}

void WhiteBoard::setBoardVisible(bool visible)
{
    // A floating dock is a window of its own, and would stay behind on the desktop.
    if (!visible && m_dock->isFloating() && m_dock->isVisible()) {
        // Noted only when the dock is hidden here, so that one the user had closed stays closed
        // when the board returns. Showing the board clears the note again.
        m_dockSteppedAside = true;
        m_dock->hide();
    }
    // A window manager may drop a hidden window's full-screen state, and Qt then forgets it too.
    if (!visible)
        m_stateWhenHidden = windowState();
    else if (isHidden())
        setWindowState(m_stateWhenHidden);
    setVisible(visible);
    if (visible && std::exchange(m_dockSteppedAside, false))
        m_dock->show();
}

void WhiteBoard::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    const int key = event->key();
    // Z gives 25. A is left out, as it would give 0, which is no command.
    if (event->modifiers().testFlag(Qt::ShiftModifier) && key >= Qt::Key_B && key <= Qt::Key_Z)
        m_remote.shortcut(key - Qt::Key_A);
    else if (key == Qt::Key_Left || key == Qt::Key_Down)
        actionClicked(ActionId::NextPage);
    else if (key == Qt::Key_Up || key == Qt::Key_Right)
        actionClicked(ActionId::PreviousPage);
    else if (key == Qt::Key_Escape && !event->isAutoRepeat())
        m_escapeHeld = true;
}

// Escape counts only if its press reached this window too, so one pressed in a dialog and let go
// here doesn't close the board. A first Escape may close the panels, and the next one then closes
// the window.
void WhiteBoard::keyReleaseEvent(QKeyEvent* event)
{
    QMainWindow::keyReleaseEvent(event);
    // Not on the press: held a little too long, Escape would also answer the save question.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()
        && std::exchange(m_escapeHeld, false) && !closePanels())
        close();
}

bool WhiteBoard::closePanels()
{
    // Menus close themselves on Escape and keep the key from reaching the window.
    const bool hadPopup = m_toolbar && m_toolbar->hidePopups();
    // Looked at whether or not a popup was open, so one Escape closes both. An attached dock
    // doesn't count and stays open.
    const bool hadDock = isFullScreen() && m_dock->isFloating() && m_dock->isVisible();
    if (hadDock)
        m_dock->hide();
    return hadPopup || hadDock;
}

void WhiteBoard::closeEvent(QCloseEvent* event)
{
    // Asked before anything is shut down, since a lesson that could not be saved stays open.
    event->setAccepted(m_view->document().mayLeaveLesson());
    if (event->isAccepted())
        shutDown();
}

// The closed signal goes last. Its slots run in the order they were connected, so the classroom,
// the phone link and the recorder hear it before the quit() that main() connects.
void WhiteBoard::shutDown()
{
    removePath(QFileInfo(tempPath()));
    m_touchFrame.reset();
    emit closed();
}

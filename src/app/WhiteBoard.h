#pragma once

#include "app/RemoteCommands.h"
#include "foundation/CommandTable.h"

#include <QMainWindow>

#include <memory>

class GraphicsView;
class MainToolbar;
class ResPannel;

namespace platform {
class TouchFrame;
struct WindowMessage;
} // namespace platform

/// The main window. It joins the board to what surrounds it, runs the commands that concern the
/// window, and passes every command on to the board.
class WhiteBoard : public QMainWindow
{
    Q_OBJECT

public:
    /// Goes full screen just after it is shown, and then opens `lessonPath` if that names a lesson.
    explicit WhiteBoard(const QString& lessonPath = {});
    ~WhiteBoard() override;

    GraphicsView* graphicsView() const { return m_view; }
    /// Null until the window has first gone full screen.
    MainToolbar* mainToolbar() const { return m_toolbar; }

    /// The window's own commands; the others are the board's.
    const CommandTable& commands() const { return m_commands; }
    void actionClicked(ActionId id);

    void enterFullScreenMode();
    void enterEditMode();
    /// Hides the board and its tool bar, or shows them again.
    void setBoardVisible(bool visible);
    /// Switches the objects' pop-up menus off, or on again.
    void toggleMenus() { emit menusToggled(); }

signals:
    void closed();
    /// The language may have changed: menus and panels read their texts again.
    void retranslate();
    /// Another program has handed in text for the board.
    void textReceived(const QString& text);
    /// A remote control switches the objects' pop-up menus off, or on again.
    void menusToggled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void createView();
    void createDock();
    void createNetworkLinks();
    void createMediaTools();
    void addWindowCommands();
    void listenForRemoteCommands();
    void receive(const platform::WindowMessage& message);
    void showMainToolbar(bool show);
    void showBaseConfig();
    void uiTimeout(const QString& lessonPath);
    void shutDown();
    /// Escape closes these before it closes the board. True when one was open.
    bool closePanels();

    CommandTable m_commands;
    GraphicsView* m_view = nullptr;
    ResPannel* m_dock = nullptr;
    MainToolbar* m_toolbar = nullptr;
    RemoteCommands m_remote{*this};
    std::unique_ptr<platform::TouchFrame> m_touchFrame;
    bool m_dockSteppedAside = false;
    Qt::WindowStates m_stateWhenHidden;
    bool m_escapeHeld = false;
};

/*
 * Turns numbers from the touch frame, a remote control or the keyboard into actions on the board.
 * hotKey() and shortcut() have separate numberings, and both drop what arrives while long work is
 * under way. Numbers that stand for a plain action are looked up in a table and go through
 * WhiteBoard::actionClicked(); the others have code of their own, which may also change the tool
 * settings or add a page.
 */
#include "app/RemoteCommands.h"

#include "app/WhiteBoard.h"
#include "foundation/Folders.h"
#include "foundation/widgets/LongWork.h"
#include "pages/PageScene.h"
#include "platform/Launcher.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/lesson/Lesson.h"

namespace {
// Not in kHotKeys, because this key starts a program instead of running an action.
constexpr int kFrameToolKey = 2;
// Not interchangeable with kPlainCommands: 4 takes the pencil here, but zooms in there.
constexpr std::pair<int, ActionId> kHotKeys[] = {
    {1, ActionId::Camera},           {3, ActionId::Select},        {4, ActionId::Pencil},
    {5, ActionId::Highlighter},      {6, ActionId::TexturePen},    {7, ActionId::IntelligentPen},
    {8, ActionId::ObjectEraser},     {9, ActionId::Curtain},       {10, ActionId::Undo},
    {11, ActionId::InsertWhitePage}, {12, ActionId::PreviousPage}, {13, ActionId::NextPage},
    {14, ActionId::OpenFile},        {15, ActionId::FreeMove},     {16, ActionId::CloseWindow},
};

/// The remote commands that stand for one of the board's.
constexpr std::pair<int, ActionId> kPlainCommands[] = {
    {1, ActionId::ToggleDock},       {3, ActionId::ResetPan},      {4, ActionId::ZoomIn},
    {5, ActionId::ZoomOut},          {6, ActionId::PreviousPage},  {7, ActionId::NextPage},
    {10, ActionId::InsertWhitePage}, {12, ActionId::ObjectEraser}, {13, ActionId::Pencil},
    {14, ActionId::BorderPen},       {15, ActionId::SoftPen},      {16, ActionId::Highlighter},
};

/// The others.
enum class Command : qint64 {
    MovePage = 2,
    GreenPage = 8,
    BlackPage = 9,
    MinimizeOrMaximize = 11,
    BlackPencilKey = 17,
    BluePencilKey = 18,
    ThinPencil = 19,
    ThickPencil = 20,
    RedPencil = 120,
    BlackPencil = 121,
    BluePencil = 122,
    EraserDown = 123,
    EraserUp = 124,
    ToggleMenus = 125,
};

// A number that isn't in the table does nothing. The loop goes on after a match, so a number
// listed twice would run both of its actions.
template <size_t Count>
void runEntry(WhiteBoard& window, const std::pair<int, ActionId> (&table)[Count], qint64 wanted)
{
    for (const auto& [number, id] : table) {
        if (number == wanted)
            window.actionClicked(id);
    }
}
} // namespace

void RemoteCommands::hotKey(int keyID)
{
    if (LongWork::isUnderWay())
        return;
    if (keyID == kFrameToolKey)
        platform::startProgram(appDir() + "/ReTouch");
    else
        runEntry(m_window, kHotKeys, keyID);
}

void RemoteCommands::shortcut(qint64 command)
{
    if (LongWork::isUnderWay())
        return;
    GraphicsView& view = *m_window.graphicsView();
    // The enum has a fixed underlying type, so any number may be cast to it. One without a case,
    // such as 4, leaves the switch and is looked up in kPlainCommands.
    switch (Command(command)) {
    case Command::MovePage:
        return view.currentPage()->setToolMode(ToolMode::FreeMove);
    case Command::GreenPage:
        view.lesson().newPage(QColor(0, 70, 15));
        return;
    case Command::BlackPage:
        view.lesson().newPage(Qt::black);
        return;
    case Command::MinimizeOrMaximize:
        return minimizeOrMaximize();
    case Command::BlackPencilKey:
    case Command::BlackPencil:
        return takeColoredPencil(Qt::black);
    case Command::BluePencilKey:
    case Command::BluePencil:
        return takeColoredPencil(Qt::blue);
    case Command::RedPencil:
        return takeColoredPencil(Qt::red);
    case Command::ThinPencil:
        return takePencilOfWidth(2);
    case Command::ThickPencil:
        return takePencilOfWidth(6);
    case Command::EraserDown:
        return takeEraserForAMoment();
    case Command::EraserUp:
        // Before any EraserDown has saved a mode, this selects the pencil, the member's initial
        // value.
        return view.toolSettings().setToolMode(m_savedToolMode);
    case Command::ToggleMenus:
        return m_window.toggleMenus();
    }
    runEntry(m_window, kPlainCommands, command);
}

void RemoteCommands::takeColoredPencil(const QColor& color)
{
    m_window.actionClicked(ActionId::Pencil);
    m_window.graphicsView()->toolSettings().changePenColor(color);
}

void RemoteCommands::takePencilOfWidth(int width)
{
    m_window.actionClicked(ActionId::Pencil);
    m_window.graphicsView()->toolSettings().changePenWidth(width);
}

void RemoteCommands::takeEraserForAMoment()
{
    const ToolMode mode = m_window.graphicsView()->toolSettings().toolMode();
    if (mode == ToolMode::ObjectEraser)
        return;
    // Read and saved before the eraser is taken, for EraserUp to go back to.
    m_savedToolMode = mode;
    m_window.actionClicked(ActionId::LargePointEraser);
}

void RemoteCommands::minimizeOrMaximize()
{
    if (m_window.isFullScreen())
        return;
    // The flag follows this command alone and not the window's real state: the first call
    // minimizes, the second maximizes.
    m_minimized = !m_minimized;
    m_minimized ? m_window.showMinimized() : m_window.showMaximized();
}

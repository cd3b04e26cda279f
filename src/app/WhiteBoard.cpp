#include "app/WhiteBoard.h"

#include "app/ExternalPrograms.h"
#include "app/Skins.h"
#include "foundation/Desktop.h"
#include "foundation/Files.h"
#include "foundation/Folders.h"
#include "views/GraphicsView.h"
#include "views/lesson/LessonDocument.h"
#include "views/lesson/LessonFile.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

WhiteBoard::WhiteBoard(const QString& lessonPath)
    : QMainWindow(nullptr, Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle("Tabulo");
    setWindowIcon(QIcon(":/UI/Icon/appIcon.png"));
    setAttribute(Qt::WA_WindowPropagation);
    setAcceptDrops(true);
    resize(desktopRect().size());

    createView();
    addWindowCommands();
    addSkinCommands(m_commands);
    addExternalProgramCommands(m_commands);

    constexpr int kStartDelayMs = 30;
    QTimer::singleShot(kStartDelayMs, this, [this, lessonPath] { uiTimeout(lessonPath); });
}

void WhiteBoard::createView()
{
    m_view = new GraphicsView(this);
    connect(m_view, &GraphicsView::boardVisibilityWanted, this, &WhiteBoard::setBoardVisible);
    setCentralWidget(m_view);
}

void WhiteBoard::addWindowCommands()
{
    m_commands.add({ActionId::Exit, ActionId::CloseWindow}, [this] { close(); });
    m_commands.add(ActionId::FullScreenMode, [this] { enterFullScreenMode(); });
    m_commands.add(ActionId::EditMode, [this] { enterEditMode(); });
    m_commands.add(ActionId::MaximizeWindow,
                   [this] { isMaximized() ? showNormal() : showMaximized(); });
    m_commands.add(ActionId::MinimizeWindow, [this] { showMinimized(); });
}

void WhiteBoard::actionClicked(ActionId id)
{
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
    showFullScreen();
}

void WhiteBoard::enterEditMode()
{
    showMaximized();
}

void WhiteBoard::setBoardVisible(bool visible)
{
    setVisible(visible);
}

void WhiteBoard::closeEvent(QCloseEvent* event)
{
    // Asked before anything is shut down, since a lesson that could not be saved stays open.
    event->setAccepted(m_view->document().askToSave());
    if (event->isAccepted())
        shutDown();
}

void WhiteBoard::shutDown()
{
    removePath(QFileInfo(tempPath()));
    emit closed();
}

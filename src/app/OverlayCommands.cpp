/*
 * Puts another surface on the screen while the board is hidden. Each command builds its dialog on
 * the stack and hands it, with a way to open it, to runInPlaceOfBoard(), which hides the board,
 * runs the dialog and brings the board back. One flag shared by the commands turns a second one
 * away while the first is still running.
 */
#include "app/OverlayCommands.h"

#include "app/WhiteBoard.h"
#include "platform/FileDialogs.h"
#include "views/GraphicsView.h"
#include "views/overlay/Double_View.h"
#include "views/overlay/PPT_View.h"

#include <QScopedValueRollback>

OverlayCommands::OverlayCommands(WhiteBoard& window) : QObject(&window), m_window(window)
{
    // Queued, because a link asks from inside the page's mouse event.
    connect(window.graphicsView(), &GraphicsView::lectureWanted, this,
            &OverlayCommands::openPptLecture, Qt::QueuedConnection);
}

void OverlayCommands::addCommands(CommandTable& commands)
{
    commands.add(ActionId::PptLecture, [this] { askForLecture(); });
    commands.add(ActionId::TransparentAnnotation, [this] { openTransparentAnnotation(); });
    commands.add(ActionId::SplitScreen, [this] { openSplitScreen(); });
}

void OverlayCommands::askForLecture()
{
    openPptLecture(platform::askOpenPath(&m_window, "Open PPT", {}, "ppt(*.ppt;*.pptx)"));
}

void OverlayCommands::openPptLecture(const QString& path)
{
    PPT_View overlay;
    runInPlaceOfBoard(overlay, [&] { return overlay.openPpt(path); });
}

void OverlayCommands::openTransparentAnnotation()
{
    PPT_View overlay;
    runInPlaceOfBoard(overlay, [&] {
        m_window.enterFullScreenMode(); // which it comes back in
        m_window.graphicsView()->closeMagnifier();
        overlay.openTransparent();
        return true;
    });
}

void OverlayCommands::openSplitScreen()
{
    Double_View halves;
    runInPlaceOfBoard(halves, [] { return true; });
}

void OverlayCommands::runInPlaceOfBoard(QDialog& surface, const std::function<bool()>& open)
{
    if (m_running) // a bezel key or a remote control works whatever is on the screen
        return;
    // Set before open() and put back on each way out, so a surface that failed to open doesn't
    // block the next command.
    const QScopedValueRollback running(m_running, true);
    if (!open())
        return;
    // Hidden only once open() has succeeded. exec() returns when the surface closes, and the board
    // comes back after that.
    m_window.setBoardVisible(false);
    surface.exec();
    m_window.setBoardVisible(true);
}

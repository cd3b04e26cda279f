/*
 * Opens the magnifier and the capturer as full-screen windows, and puts what is captured on the
 * current page. Either command first closes the old magnifier and waits for the screen to settle,
 * and then creates its window, since that window has to come up with a picture of what is left.
 * Captured pieces come back through insertImage(). The capturer's closed signal ends the capture
 * and brings back board and toolbar.
 */
#include "views/capture/CaptureCommands.h"

#include "foundation/records/StoredPicture.h"
#include "foundation/widgets/MessageBoxes.h"
#include "media/Capturer.h"
#include "media/Magnifier.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/capture/ClearScreen.h"

namespace {
/// False when the window has no picture of the desktop, which the teacher is then told.
bool present(DesktopWindow& window, QWidget& board)
{
    window.setAttribute(Qt::WA_DeleteOnClose);
    if (!window.failure().isEmpty()) {
        // Copied, because the window deletes itself after close() and the notice is shown later.
        const QString failure = window.failure();
        window.close();
        showNotice(failure);
        // A notice closed before the window manager focused it leaves the keyboard with no one.
        board.activateWindow();
        return false;
    }
    window.showFullScreen();
    window.activateWindow();
    return true;
}
} // namespace

CaptureCommands::CaptureCommands(GraphicsView& view) : QObject(&view), m_view(view) {}

CaptureCommands::~CaptureCommands()
{
    // A window that has closed and deleted itself leaves its QPointer null, and deleting null does
    // nothing.
    delete m_magnifier;
    delete m_capturer;
}

void CaptureCommands::addCommands(CommandTable& commands)
{
    commands.add(ActionId::Magnifier, [this] { openMagnifier(); });
    commands.add(ActionId::CapturePage, [this] { capture(false); });
    commands.add(ActionId::CaptureScreen, [this] { capture(true); });
}

void CaptureCommands::closeMagnifier()
{
    if (m_magnifier)
        m_magnifier->close();
    // Cleared by hand, as the deletion that follows close() waits for the event loop.
    m_magnifier.clear();
}

void CaptureCommands::openMagnifier()
{
    closeMagnifier();
    letScreenSettle();
    closeMagnifier(); // a second command may have got in meanwhile
    m_magnifier = new Magnifier;
    connect(m_magnifier, &Magnifier::magnifierClose, this, &CaptureCommands::closeMagnifier);
    if (!present(*m_magnifier, *m_view.window()))
        m_magnifier.clear();
}

void CaptureCommands::capture(bool screen)
{
    // Waiting for the screen processes events, so another capture command can arrive meanwhile. It
    // is ignored until the capturer's closed signal resets the flag.
    if (std::exchange(m_capturing, true))
        return;
    closeMagnifier();
    m_view.requestToolbarVisible(false);
    if (screen)
        uncoverDesktop(m_view);
    else
        letScreenSettle();

    m_capturer = new Capturer;
    connect(m_capturer, &Capturer::insertImage, this, &CaptureCommands::insertImage);
    connect(m_capturer, &Capturer::closed, this, [this] {
        m_capturing = false;
        m_view.requestBoardVisible(true);
        m_view.requestToolbarVisible(true);
    });
    present(*m_capturer, *m_view.window());
}

void CaptureCommands::insertImage(const QPixmap& pix, const QRectF& rect)
{
    // The global origin seen from the viewport is the shift from screen to viewport. With the
    // viewport at (100, 50) on the screen, a rectangle at (300, 200) moves to (200, 150), which
    // the inverted transform then maps to the scene.
    const QRectF inView = rect.translated(m_view.viewport()->mapFromGlobal(QPoint()));
    m_view.currentPage()->editor().addImage(pix,
                                            m_view.viewportTransform().inverted().mapRect(inView));
    m_view.toolSettings().setToolMode(ToolMode::Select);
}

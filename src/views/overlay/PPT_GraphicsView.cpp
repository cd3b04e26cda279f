/*
 * Runs the drawing surface over the desktop or a slide show, with one transparent page per slide
 * position. Three flags decide the window's shape: whether it is folded, whether it shows an error
 * and whether the backdrop is being renewed. Whatever changes one of them, or the tool bar's
 * place, ends in reshapeWindow(). The watcher's scroll reports move the ink of the current page
 * along with the browser.
 */
#include "views/overlay/PPT_GraphicsView.h"

#include "foundation/Desktop.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageBackground.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/input/PageInput.h"
#include "views/overlay/InkHandOver.h"
#include "views/overlay/Screenshots.h"

#include <QBitmap>
#include <QPainter>

using Buttons = FoldableToolbar::Buttons;

PPT_GraphicsView::PPT_GraphicsView(Mode mode, QWidget* parent)
    : SketchView(desktopRect().size(),
                 mode == Mode::Lecture ? Buttons::DrawingAndSlides : Buttons::Drawing, parent),
      m_watcher(platform::openBrowserScroll())
{
    m_commands.add(ActionId::Screenshot, [this] { startScreenshot(); });
    m_commands.add(ActionId::NextPage, [this] { emit nextSlideWanted(); });
    m_commands.add(ActionId::PreviousPage, [this] { emit previousSlideWanted(); });
    // The signal is emitted on the watcher's thread, so the slot is queued and runs on this
    // object's thread.
    connect(&m_watcher, &IECtrlThread::pageMove, this, &PPT_GraphicsView::iePageMove);
    connect(&m_backdrop, &Backdrop::changed, this, &PPT_GraphicsView::reshapeWindow);
    connect(&toolbar(), &FoldableToolbar::geometryChanged, this, &PPT_GraphicsView::reshapeWindow);

    // The hand-over below needs a current page, and so does each scroll report once the watcher
    // runs.
    showSlidePage(1);
    auto* handOver = new InkHandOver(*currentPage());
    // Queued, because a failure in the call below would otherwise open an error box from within
    // the constructor.
    connect(handOver, &InkHandOver::failed, this, &PPT_GraphicsView::report, Qt::QueuedConnection);
    handOver->insertIntoOffice();

    // Only the transparent mode reacts to folding, so in a lecture the window keeps taking ink
    // with the bar folded.
    if (mode == Mode::Lecture) {
        toolbar().move((width() - toolbar().width()) / 2, height() - 70);
    } else {
        toolbar().move(100, height() - 110);
        // A folded page can still change, for instance when the browser scrolls, and the mask has
        // to follow.
        connect(currentPage(), &PageScene::pageChanged, this, [this](PageScene*, PageChanges what) {
            if (what & PageChange::Drawn)
                traceInk();
        });
        connect(&toolbar(), &FoldableToolbar::iconClicked, this, [this, handOver](bool folded) {
            iconClicked(folded);
            // By now iconClicked() has finished the input in progress, so the hand-over sees the
            // page at rest.
            if (folded)
                handOver->insertIntoOffice();
        });
    }
    renewBackdrop();
    m_watcher.watch();
}

void PPT_GraphicsView::showSlidePage(int position)
{
    // A reference into the hash, so the page created below is stored for the next visit to this
    // position.
    PageScene*& page = m_pages[position];
    if (!page) {
        page = createPage();
        page->background().setBackgroundColor(Qt::transparent);
        DrawingSettings settings;
        settings.penColor = Qt::red;
        page->setSettings(settings);
    }
    if (page != currentPage()) {
        showPage(page);
        renewBackdrop();
    }
}

void PPT_GraphicsView::iconClicked(bool folded)
{
    currentPage()->input().finish();
    m_passing = folded;
    setInteractive(!folded);
    if (folded) {
        // Folded, the window shows only ink and the bar and needs no picture of what lies beneath.
        m_backdrop.cancel();
        traceInk();
    } else {
        renewBackdrop();
        reshapeWindow();
        window()->activateWindow();
    }
}

void PPT_GraphicsView::iePageMove(int dx, int dy)
{
    currentPage()->editor().moveAllObjects(dx, dy);
}

void PPT_GraphicsView::startScreenshot()
{
    constexpr int kToolbarGoneMs = 200;
    toolbar().hide();
    // The screen needs a moment to repaint without the bar. It comes back whether or not the
    // picture could be saved.
    QTimer::singleShot(kToolbarGoneMs, this, [this] {
        const QString error = saveScreenshot();
        toolbar().show();
        if (!error.isEmpty())
            report(error);
    });
}

void PPT_GraphicsView::report(const QString& error)
{
    m_showingError = true; // no window can come above this one
    reshapeWindow();
    showError(error);
    m_showingError = false;
    reshapeWindow();
}

void PPT_GraphicsView::traceInk()
{
    if (!m_passing)
        return;
    // The page was made in the view's size, so a scene unit is one pixel and the mask lies exactly
    // on the ink.
    QImage ink(size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    currentPage()->render(&painter);
    painter.end();
    m_ink = QBitmap::fromImage(ink.createMaskFromColor(qRgba(0, 0, 0, 0)));
    reshapeWindow();
}

void PPT_GraphicsView::reshapeWindow()
{
    // An empty mask means "no mask", and the tool bar must stay out of the backdrop's picture.
    const QRegion speck(0, height() - 1, 1, 1);
    // While an error shows or the backdrop renews, the window shrinks to one pixel in the lower
    // left corner. Folded, it keeps the ink and the bar, and clicks elsewhere reach the windows
    // beneath.
    if (takesInk())
        window()->clearMask();
    else
        window()->setMask(m_passing && !m_showingError ? m_ink + toolbar().geometry() : speck);
    viewport()->update();
}

void PPT_GraphicsView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    const QRect area = exposed.toAlignedRect();
    painter->drawPixmap(area, m_backdrop.picture(), pixelsOf(m_backdrop.picture(), area));
}

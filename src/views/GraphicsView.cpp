/*
 * Ties the lesson's signals to what is on the screen. A page that joins is wired up by
 * connectPage; a switch goes through pageSwitch, which hands the page its tool settings, shows it
 * and renews the background cache and the viewport's opaque flag. Shortcut keys and outside
 * callers meet in actionClicked, which runs the command from the table that the constructor fills.
 * A change of size, scale or covered area is passed to every page, not just the shown one, as a
 * reach in scene coordinates.
 */
#include "views/GraphicsView.h"

#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/PageHistory.h"
#include "pages/tools/PageTools.h"
#include "views/EditCommands.h"
#include "views/InsertCommands.h"
#include "views/ModelViewport.h"
#include "views/ToolSettings.h"
#include "views/capture/CaptureCommands.h"
#include "views/entry/MathEntry.h"
#include "views/entry/ReadingAids.h"
#include "views/entry/TextEntry.h"
#include "views/exchange/Exporter.h"
#include "views/exchange/Importer.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"
#include "views/lesson/PageCommands.h"
#include "views/menus/AnimationBar.h"
#include "views/menus/CellEditor.h"
#include "views/menus/ContextMenus.h"
#include "views/menus/LinkOpener.h"
#include "views/menus/ObjectDialogs.h"
#include "views/menus/ReplayBar.h"
#include "views/tools/ToolCommands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QOpenGLWidget>
#include <QTextDocument>

namespace {
ActionId commandOf(const QKeyEvent& key)
{
    // The keypad flag is masked out, so it doesn't spoil a shortcut. Any other extra modifier
    // does: Ctrl+Shift+V isn't a paste.
    const bool control = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_V:
        return control ? ActionId::Paste : ActionId::None;
    case Qt::Key_C:
        return control ? ActionId::Copy : ActionId::None;
    // Delete and the arrows count whatever modifiers are held.
    case Qt::Key_Delete:
        return ActionId::Delete;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return ActionId::NextPage;
    case Qt::Key_Up:
    case Qt::Key_Right:
        return ActionId::PreviousPage;
    default:
        return ActionId::None;
    }
}
} // namespace

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent), m_lesson(new Lesson(this)),
      m_document(new LessonDocument(*m_lesson, this)),
      m_toolSettings(new ToolSettings(*m_lesson, this))
{
    setObjectName("GraphicsView");
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    // ModelViewport copies this attribute to each viewport that it makes, so setting it once here
    // is enough.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // A save and a restore around each item were a tenth of a full page's pen-up. Every item on
    // the board leaves the painter as it found it instead; Qt still sets each one's transform and
    // opacity.
    setOptimizationFlag(DontSavePainterState);

    // The lesson's signals are connected before newFile runs at the end of the constructor, so the
    // pages it brings in are wired up like later ones. ToolSettings connected to pageJoined in its
    // own constructor and so runs before connectPage.
    connect(m_lesson, &Lesson::pageJoined, this, &GraphicsView::connectPage);
    connect(m_lesson, &Lesson::pageSwitched, this, &GraphicsView::pageSwitch);
    // Slots run in the order they were connected, so pageSwitch has set the new scene before the
    // model viewport follows the page. The ModelViewport is a child of the view, which deletes it.
    connect(
        m_lesson, &Lesson::pageSwitched, this,
        [models = new ModelViewport(*this)](PageScene*, PageScene* page) { models->follow(page); });
    connect(m_lesson, &Lesson::pagesChanged, this, &GraphicsView::announceCurrentPage);
    connect(m_lesson, &Lesson::viewSizeChanged, this, &GraphicsView::fitLesson);
    // The divider depends on the tool, which all pages share, so no single page is named.
    connect(m_toolSettings, &ToolSettings::dividerChanged, this,
            [this] { emit pageUpdated(nullptr); });

    m_menus = new ContextMenus(*this);
    connect(m_menus, &ContextMenus::enableAction, this, &GraphicsView::enableAction);
    m_menus->addCommands(m_commands);
    addObjectDialogCommands(m_commands, *this);
    new CellEditor(*this);
    auto* replay = new ReplayBar(*this);
    connect(replay, &ReplayBar::playEnabled, this, &GraphicsView::enableAction);
    connect(replay, &ReplayBar::replayEnded, this, &GraphicsView::pageUpdated);
    new AnimationBar(*this);
    connect(new LinkOpener(*this), &LinkOpener::lectureWanted, this, &GraphicsView::lectureWanted);

    m_document->addCommands(m_commands);
    m_toolSettings->addCommands(m_commands);
    m_capture = new CaptureCommands(*this);
    m_capture->addCommands(m_commands);
    (new PageCommands(*this))->addCommands(m_commands);
    (new ToolCommands(*this))->addCommands(m_commands);
    (new Importer(*this))->addCommands(m_commands);
    (new Exporter(*this))->addCommands(m_commands);
    m_textEntry = new TextEntry(*this);
    m_textEntry->addCommands(m_commands);
    (new MathEntry(*this))->addCommands(m_commands);
    // The text item is asked for when the command runs, not captured here, since the menu's item
    // changes. One ReadingAids serves all runs of SpeakText, while addPinyin is static and needs
    // no object.
    m_commands.add(ActionId::SpeakText, [this, aids = new ReadingAids(this)] {
        aids->speakText(m_menus->menuTextItem());
    });
    m_commands.add(ActionId::AddPinyin,
                   [this] { ReadingAids::addPinyin(m_menus->menuTextItem()); });
    addEditCommands(m_commands, *m_lesson);
    addInsertCommands(m_commands, *this);

    // The settings come before the new file: a page that joins is given the settings as they
    // stand, so it starts with the configured pen and not the built-in one.
    m_toolSettings->readConfig();
    m_document->newFile();
}

GraphicsView::~GraphicsView()
{
    // The page is let go before the base destructors run and delete the view's children, the
    // lesson among them.
    setScene(nullptr);
}

PageScene* GraphicsView::currentPage() const
{
    return m_lesson->currentPage();
}

// Listeners hear of the command before it runs, so they can still finish work on the old state.
// Shortcut keys come this way too and give the same notice.
void GraphicsView::actionClicked(ActionId id)
{
    emit aboutToRunCommand();
    m_commands.run(id);
}

void GraphicsView::closeMagnifier()
{
    m_capture->closeMagnifier();
}

// An empty text is ignored. The text entry is offered the text first, and only if it declines does
// a new text object appear. The point (300, 200) is in the coordinates of the view's parent: with
// the view at (0, 40) it becomes (300, 160) before it is mapped to the scene.
void GraphicsView::handInText(const QString& text)
{
    // Another program sends plain text, so markup in it stays characters.
    if (!text.isEmpty() && !m_textEntry->appendText(text))
        currentPage()->editor().addText(Qt::convertFromPlainText(text),
                                        mapToScene(QPoint(300, 200) - pos()));
}

bool GraphicsView::viewportEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    // Qt sends a double click in place of the second press, so it has to count as a press as well.
    // The signal goes out before the base class passes the event to the scene.
    if (type == QEvent::TouchBegin || type == QEvent::MouseButtonPress
        || type == QEvent::MouseButtonDblClick)
        emit pressed();
    return QGraphicsView::viewportEvent(event);
}

void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    // Straight to the scene: the base class would scroll the page on an arrow key.
    QCoreApplication::sendEvent(scene(), event);
    // A key that the scene accepted is used up, so a Delete taken by an item with the focus
    // doesn't also run the command.
    const ActionId id = commandOf(*event);
    if (event->isAccepted() || id == ActionId::None)
        return;
    event->accept();
    // A repeated key is accepted but not run, so holding an arrow turns one page and not a whole
    // series.
    if (!event->isAutoRepeat())
        actionClicked(id);
}

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The reach is made from the viewport's rectangle, so it has to be worked out again for each
    // page. Pages out of sight are included because pageSwitch doesn't do it.
    for (PageScene* page : m_lesson->pages())
        updateToolReach(page);
    paintOnlyThePageIfItCovers();
}

void GraphicsView::setupViewport(QWidget* viewport)
{
    // A new viewport starts without the opaque flag, so it is worked out again each time one is
    // set up.
    QGraphicsView::setupViewport(viewport);
    paintOnlyThePageIfItCovers();
}

void GraphicsView::setCoveredArea(const QRegion& area)
{
    // The area is kept in view coordinates and mapped anew for each update, so it stays right when
    // the scale or the viewport changes.
    m_coveredArea = area;
    for (PageScene* page : m_lesson->pages())
        updateToolReach(page);
}

void GraphicsView::updateToolReach(PageScene* page) const
{
    ToolReach reach{mapToScene(viewport()->rect()).boundingRect(), {}};
    // This is the view's origin as the viewport sees it. With a frame one pixel wide it is (-1,
    // -1), and a cover at (10, 10) in the view lies at (9, 9) in the viewport, which is what
    // mapToScene expects.
    const QPoint toViewport = viewport()->mapFrom(this, QPoint());
    // toAlignedRect rounds outwards, so at a broken scale the covered part may grow by a fraction
    // of a unit but doesn't shrink.
    for (const QRect& cover : m_coveredArea)
        reach.covered += mapToScene(cover.translated(toViewport)).boundingRect().toAlignedRect();
    page->tools().setReach(reach);
}

void GraphicsView::connectPage(PageScene* page)
{
    updateToolReach(page);
    connect(page, &PageScene::blackScreen, this, &GraphicsView::blackScreen);
    // Any page's history may send this, but announceUndoState reads the current page, so news from
    // a page out of sight can't set the buttons wrongly.
    connect(&page->history(), &PageHistory::canUndoChanged, this, &GraphicsView::announceUndoState);
    connect(&page->history(), &PageHistory::canRedoChanged, this, &GraphicsView::announceUndoState);
    // The cache mode and the opaque flag belong to the view, so only the shown page may set them.
    // Another page's look is taken into account when it is switched to.
    connect(&page->background(), &PageBackground::lookChanged, this, [this, page] {
        if (page == currentPage()) {
            cacheBackgroundIfDear();
            paintOnlyThePageIfItCovers();
        }
    });
}

void GraphicsView::cacheBackgroundIfDear()
{
    // A screen-sized cache takes 8 MB; a plain colour is cheaper to fill than to copy.
    const PageScene* page = currentPage();
    setCacheMode(page && !page->background().isPlain() ? CacheBackground : CacheNone);
}

// The answer depends on the page, its colour, the scale, the viewport's size and the viewport
// itself, so a change to any of them must be followed by a call. A flag left on wrongly would
// leave stale pixels around or behind the page.
void GraphicsView::paintOnlyThePageIfItCovers()
{
    // The main window and the view's frame paint their backgrounds beneath the viewport, unless
    // it says that it paints every pixel itself: for a pen's move, that was most of the paint.
    // The page does where its colour is opaque and it fills the viewport. A 3-D model's viewport
    // is left as it is.
    const PageScene* page = currentPage();
    const bool covers =
        page && page->background().backgroundColor().alpha() == 255
        && page->sceneRect().contains(mapToScene(viewport()->rect()).boundingRect());
    if (!qobject_cast<QOpenGLWidget*>(viewport()))
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void GraphicsView::pageSwitch(PageScene*, PageScene* newPage)
{
    // The page gets its settings and tool before it is shown, so it isn't painted or pressed with
    // old ones.
    m_toolSettings->applyPageSettings(newPage);
    // The transform leads from scene units to physical pixels: a view scale of 0.5 on a screen
    // with a pixel ratio of 2 gives 1.
    if (newPage)
        newPage->decodeAhead(transform()
                             * QTransform::fromScale(devicePixelRatioF(), devicePixelRatioF()));
    setScene(newPage);
    cacheBackgroundIfDear();
    paintOnlyThePageIfItCovers();
    // Between two pages that both cache their background, the cache mode stays the same and
    // setCacheMode drops nothing. Without this the old page's background could be shown again.
    resetCachedContent();
    announceCurrentPage();
}

void GraphicsView::fitLesson()
{
    const QSizeF size = m_lesson->viewSize();
    const QSizeF screen = Lesson::desktopViewSize();
    setSceneRect({QPointF(), size});
    // Each axis has its own scale, so the lesson fills the desktop even if its shape differs. A
    // lesson of 1024 by 768 on a desktop of 1920 by 1080 is scaled by 1.875 across and about 1.41
    // down.
    setTransform(
        QTransform::fromScale(screen.width() / size.width(), screen.height() / size.height()));
    // Smoothing costs time and gains nothing at a scale of 1, so it is on only when the sizes
    // differ.
    setRenderHint(QPainter::SmoothPixmapTransform, size != screen);
    for (PageScene* page : m_lesson->pages())
        updateToolReach(page);
    paintOnlyThePageIfItCovers();
}

void GraphicsView::announceCurrentPage()
{
    emit currentPageChanged(m_lesson->currentIndex(), m_lesson->pageCount());
}

void GraphicsView::announceUndoState()
{
    // Both states are sent each time, whichever of them changed.
    emit enableAction(ActionId::Undo, currentPage()->history().canUndo());
    emit enableAction(ActionId::Redo, currentPage()->history().canRedo());
}

#include "views/GraphicsView.h"

#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/PageHistory.h"
#include "views/ToolSettings.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"
#include "views/lesson/PageCommands.h"
#include "views/tools/ToolCommands.h"

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent), m_lesson(new Lesson(this)),
      m_document(new LessonDocument(*m_lesson, this)),
      m_toolSettings(new ToolSettings(*m_lesson, this))
{
    setObjectName("GraphicsView");
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCacheMode(CacheBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);

    connect(m_lesson, &Lesson::pageJoined, this, &GraphicsView::connectPage);
    connect(m_lesson, &Lesson::pageSwitched, this, &GraphicsView::pageSwitch);
    connect(m_lesson, &Lesson::pagesChanged, this, &GraphicsView::announceCurrentPage);
    connect(m_lesson, &Lesson::viewSizeChanged, this, &GraphicsView::fitLesson);
    connect(m_toolSettings, &ToolSettings::dividerChanged, this,
            [this] { emit pageUpdated(nullptr); });

    m_document->addCommands(m_commands);
    m_toolSettings->addCommands(m_commands);
    (new PageCommands(*this))->addCommands(m_commands);
    (new ToolCommands(*this))->addCommands(m_commands);
    m_commands.add(ActionId::Undo, [this] { currentPage()->history().undo(); });
    m_commands.add(ActionId::Redo, [this] { currentPage()->history().redo(); });
    m_commands.add(ActionId::ClearPage, [this] { currentPage()->editor().clearObjects(); });

    m_toolSettings->readConfig();
    m_document->newFile();
}

GraphicsView::~GraphicsView()
{
    setScene(nullptr);
}

PageScene* GraphicsView::currentPage() const
{
    return m_lesson->currentPage();
}

void GraphicsView::actionClicked(ActionId id)
{
    m_commands.run(id);
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView::mousePressEvent(event);
    emit pressed();
}

void GraphicsView::connectPage(PageScene* page)
{
    connect(page, &PageScene::updatePage, this, &GraphicsView::pageUpdated);
    connect(page, &PageScene::blackScreen, this, &GraphicsView::blackScreen);
    connect(&page->history(), &PageHistory::canUndoChanged, this, &GraphicsView::announceUndoState);
    connect(&page->history(), &PageHistory::canRedoChanged, this, &GraphicsView::announceUndoState);
}

void GraphicsView::pageSwitch(PageScene*, PageScene* newPage)
{
    m_toolSettings->applyPageSettings(newPage);
    setScene(newPage);
    resetCachedContent();
    announceCurrentPage();
}

void GraphicsView::fitLesson()
{
    const QSizeF size = m_lesson->viewSize();
    const QSizeF screen = Lesson::desktopViewSize();
    setSceneRect({QPointF(), size});
    setTransform(
        QTransform::fromScale(screen.width() / size.width(), screen.height() / size.height()));
    setRenderHint(QPainter::SmoothPixmapTransform, size != screen);
}

void GraphicsView::announceCurrentPage()
{
    emit currentPageChanged(m_lesson->currentIndex(), m_lesson->pageCount());
}

void GraphicsView::announceUndoState()
{
    emit enableAction(ActionId::Undo, currentPage()->history().canUndo());
    emit enableAction(ActionId::Redo, currentPage()->history().canRedo());
}

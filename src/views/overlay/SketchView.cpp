/*
 * Sets up a view of fixed size whose tool bar clicks run through a command table that subclasses
 * extend. Pages are scenes made in the view's size, and showPage() swaps them while the chosen
 * tool stays with the view.
 */
#include "views/overlay/SketchView.h"

#include "pages/PageScene.h"

SketchView::SketchView(const QSize& size, FoldableToolbar::Buttons buttons, QWidget* parent)
    : QGraphicsView(parent), m_toolbar(new FoldableToolbar(buttons, this))
{
    setFixedSize(size);
    setStyleSheet("QGraphicsView { background: transparent; border: 0px; }");
    // With the page as large as the view and no scroll bars, scene and view coordinates agree.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(false);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);

    m_commands.add(ActionId::Pencil, [this] { setToolMode(ToolMode::Pencil); });
    m_commands.add(ActionId::Highlighter, [this] { setToolMode(ToolMode::Highlighter); });
    m_commands.add(ActionId::LargePointEraser, [this] { setToolMode(ToolMode::LargePointEraser); });
    m_commands.add(ActionId::Exit, [this] { window()->close(); });
    connect(m_toolbar, &FoldableToolbar::actionClicked, this, &SketchView::actionClicked);
}

PageScene* SketchView::currentPage() const
{
    // The cast relies on showPage() being the way a scene gets here. Before its first call the
    // result is null.
    return static_cast<PageScene*>(scene());
}

PageScene* SketchView::createPage()
{
    auto* page = new PageScene(this);
    page->setSceneRect(rect());
    return page;
}

void SketchView::showPage(PageScene* page)
{
    if (PageScene* oldPage = currentPage())
        oldPage->deactivate();
    page->activate();
    // The page may have been left with another tool, so the view's current one is set again on
    // each change.
    page->setToolMode(m_toolMode);
    setScene(page);
}

void SketchView::setToolMode(ToolMode mode)
{
    m_toolMode = mode;
    currentPage()->setToolMode(mode);
}

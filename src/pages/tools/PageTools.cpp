/*
 * Keeps the list of tools on one page and ties them to its scene. addTool fits a tool to the page,
 * connects its signals and hands it to the scene, which then owns it; the list holds bare
 * pointers, so toolClose takes a tool off the list before it is deleted. Placing, closing and
 * changes in a tool mark the page as changed.
 */
#include "pages/tools/PageTools.h"

#include "pages/PageScene.h"
#include "pages/camera/PageCamera.h"
#include "pages/tools/Instrument.h"
#include "pages/tools/ToolFactory.h"

PageTools::PageTools(PageScene& page) : m_page(page)
{
    // A page is read before its lesson tells it how large it is.
    connect(&page, &QGraphicsScene::sceneRectChanged, this, [this] {
        for (BaseTool* tool : qAsConst(m_tools))
            tool->fitPage(pageSize());
    });
}

BaseTool* PageTools::find(ToolType type) const
{
    // addTool doesn't refuse a second tool of a type; of two, the one added first is found.
    const auto tool = std::find_if(m_tools.begin(), m_tools.end(), [type](const BaseTool* tool) {
        return tool->toolType() == type;
    });
    return tool == m_tools.end() ? nullptr : *tool;
}

void PageTools::addTool(std::unique_ptr<BaseTool> tool)
{
    tool->setFlag(QGraphicsItem::ItemIsMovable);
    tool->setFlag(QGraphicsItem::ItemIsSelectable);
    tool->setZValue(kZValue);
    tool->fitPage(pageSize());
    tool->setReach(m_reach);
    // Connected after the fitting above, so that nothing emitted there marks the page as changed.
    connect(tool.get(), &BaseTool::changed, this, &PageTools::announceChange);
    connect(tool.get(), &BaseTool::toolClose, this, &PageTools::toolClose);
    if (const auto* instrument = qobject_cast<Instrument*>(tool.get())) {
        connect(instrument, &Instrument::addLine, this, &PageTools::lineDrawn);
        connect(instrument, &Instrument::addFigure, this, &PageTools::figureDrawn);
    }
    // Has to precede the release below, which empties the unique_ptr.
    m_tools.append(tool.get());
    m_page.addItem(tool.release());
}

void PageTools::toolClose(BaseTool* tool)
{
    // A repeated request to close the same tool ends here.
    if (!m_tools.removeOne(tool))
        return;
    // The tool asks from inside its own event handler.
    tool->hide();
    tool->deleteLater();
    announceChange();
}

void PageTools::releaseDecoded() const
{
    for (const BaseTool* tool : m_tools)
        tool->releaseDecoded();
}

bool PageTools::isOnTool(const QPointF& pos) const
{
    // Asking the tools themselves spares the search through all that lies on the page.
    return m_page.camera().isOnButton(pos)
           || std::any_of(m_tools.begin(), m_tools.end(), [&pos](const BaseTool* tool) {
                  // The scene point goes back through the tool's position and transform, so a
                  // turned tool is tested correctly.
                  return tool->contains(tool->mapFromScene(pos));
              });
}

void PageTools::place(ToolType type)
{
    if (find(type))
        return;
    auto tool = createTool(type);
    tool->placeOn(pageSize());
    addTool(std::move(tool));
    announceChange();
}

void PageTools::setReach(const ToolReach& reach)
{
    // Kept for the tools that are added later.
    m_reach = reach;
    for (BaseTool* tool : qAsConst(m_tools))
        tool->setReach(reach);
}

QSize PageTools::pageSize() const
{
    return m_page.sceneRect().size().toSize();
}

void PageTools::announceChange()
{
    m_page.markChanged(PageChange::Kept | PageChange::Drawn);
}

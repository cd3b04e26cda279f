#include "pages/tools/PageTools.h"

#include "pages/PageScene.h"

void PageTools::addTool(std::unique_ptr<BaseTool> tool)
{
    tool->setFlag(QGraphicsItem::ItemIsMovable);
    tool->setFlag(QGraphicsItem::ItemIsSelectable);
    tool->setZValue(kZValue);
    connect(tool.get(), &BaseTool::toolClose, this, &PageTools::toolClose);
    m_tools.append(tool.get());
    m_page.addItem(tool.release());
}

void PageTools::toolClose(BaseTool* tool)
{
    if (!m_tools.removeOne(tool))
        return;
    // The tool asks from inside its own event handler.
    tool->hide();
    tool->deleteLater();
    emit m_page.edited();
    emit m_page.updatePage(&m_page);
}

bool PageTools::isOnTool(const QPointF& pos) const
{
    if (m_tools.isEmpty())
        return false;
    const QGraphicsItem* item = m_page.itemAt(pos, QTransform());
    return item
           && m_tools.contains(qobject_cast<BaseTool*>(item->topLevelItem()->toGraphicsObject()));
}

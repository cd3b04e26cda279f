#pragma once

#include "pages/tools/BaseTool.h"

#include <memory>

class PageScene;

/// The teaching tools that lie on a page.
class PageTools : public QObject
{
    Q_OBJECT

public:
    /// Above every board object.
    static constexpr qreal kZValue = 3;

    explicit PageTools(PageScene& page) : m_page(page) {}

    QList<BaseTool*> tools() const { return m_tools; }
    void addTool(std::unique_ptr<BaseTool> tool);
    void toolClose(BaseTool* tool);

    /// Input that starts on a tool is the tool's, whatever the tool mode.
    bool isOnTool(const QPointF& pos) const;

private:
    PageScene& m_page;
    QList<BaseTool*> m_tools;
};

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

    explicit PageTools(PageScene& page);

    QList<BaseTool*> tools() const { return m_tools; }
    /// Null when the page has none of that type.
    BaseTool* find(ToolType type) const;
    void addTool(std::unique_ptr<BaseTool> tool);
    void toolClose(BaseTool* tool);
    void releaseDecoded() const;
    void setReach(const ToolReach& reach);

    /// Lays a new tool of that type where it starts out; a page that has such a tool already gets
    /// no second one.
    void place(ToolType type);

    /// Input that starts on a tool or on a button of the camera is theirs, whatever the tool mode.
    bool isOnTool(const QPointF& pos) const;

signals:
    // What the teacher has drawn along an instrument, in scene coordinates.
    void lineDrawn(const QPointF& from, const QPointF& to);
    void figureDrawn(const QPainterPath& path);

private:
    QSize pageSize() const;
    void announceChange();

    PageScene& m_page;
    QList<BaseTool*> m_tools;
    ToolReach m_reach;
};

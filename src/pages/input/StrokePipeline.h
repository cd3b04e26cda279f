#pragma once

#include "pages/history/Command.h"
#include "pages/input/StrokeBuffer.h"

#include <vector>

class PageEditor;
class PageHistory;

/// A stroke from the pen's press until it joins the page.
struct LiveStroke
{
    std::unique_ptr<CurveObject> stroke;
    QList<QPointF> smoothWindow;
};

/// Filters and smooths the points of the strokes being drawn, shows them at once, and puts the
/// finished strokes on the page.
class StrokePipeline
{
public:
    StrokePipeline(PageScene& page, PageEditor& editor, PageHistory& history);
    ~StrokePipeline();

    /// A stroke of the page's pen. It lives until the next commitPendingCommands().
    LiveStroke& createStroke();
    /// False when the filter dropped the point. A point that commitPendingCommands() follows at
    /// once needn't be shown now, and isn't, so that the view paints the pen's lifting once.
    bool addStrokePoint(LiveStroke& live, const QPointF& point, bool last, bool showNow);

    /// Finishes every stroke and makes each one undo entry. False when there was none.
    bool commitPendingCommands();

    StrokeBuffer& buffer() { return m_buffer; }
    const StrokeBuffer& buffer() const { return m_buffer; }

private:
    void addSmoothed(LiveStroke& live, QPointF point);
    void addPointCommand(CurveObject& stroke, const QPointF& point);

    PageScene& m_page;
    PageEditor& m_editor;
    PageHistory& m_history;
    StrokeBuffer m_buffer;
    std::vector<std::unique_ptr<LiveStroke>> m_strokes;
    std::vector<CommandPtr> m_pointCommands; ///< executed, and logged after their strokes' addition
};

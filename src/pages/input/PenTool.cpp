#include "pages/input/PenTool.h"

#include "elements/strokes/CurveObject.h"
#include "pages/PageScene.h"

bool PenTool::press(const Pointer& pointer)
{
    LiveStroke& live = m_pipeline.createStroke();
    m_strokes.insert(pointer.id, &live);
    if (m_page.toolMode() == ToolMode::TwoPens && pointer.pos.x() > m_page.width() / 2)
        live.stroke->setColor(Qt::blue);
    m_pipeline.addStrokePoint(live, pointer.pos, false);
    return true;
}

void PenTool::move(const Pointer& pointer)
{
    if (LiveStroke* live = m_strokes.value(pointer.id))
        m_pipeline.addStrokePoint(*live, pointer.pos, false);
}

void PenTool::release(const Pointer& pointer)
{
    if (LiveStroke* live = m_strokes.take(pointer.id))
        m_pipeline.addStrokePoint(*live, pointer.pos, true);
    if (m_strokes.isEmpty())
        finish();
}

void PenTool::finish()
{
    m_strokes.clear();
    if (m_pipeline.commitPendingCommands())
        emit m_page.updatePage(&m_page);
}

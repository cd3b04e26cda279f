#include "pages/input/PageInput.h"

#include "pages/PageScene.h"
#include "pages/history/Gesture.h"
#include "pages/tools/PageTools.h"

#include <QGraphicsSceneMouseEvent>

namespace {
Pointer pointerOf(const QGraphicsSceneMouseEvent* event)
{
    return {Pointer::kMouseId, event->scenePos(), {}};
}
} // namespace

PageInput::PageInput(PageScene& page) : m_page(page), m_pen(page) {}

bool PageInput::mousePress(QGraphicsSceneMouseEvent* event)
{
    if (m_page.tools().isOnTool(event->scenePos()))
        return false;
    m_pressPoint = event->scenePos();
    if (event->button() == Qt::LeftButton) {
        if (!isPenMode(m_page.toolMode()) || !m_pen.press(pointerOf(event)))
            return false;
        m_mouseTool = &m_pen;
    }
    event->accept();
    return true;
}

bool PageInput::mouseMove(QGraphicsSceneMouseEvent* event)
{
    if (!m_mouseTool)
        return false;
    m_mouseTool->move(pointerOf(event));
    return true;
}

bool PageInput::mouseRelease(QGraphicsSceneMouseEvent* event)
{
    if (!m_mouseTool)
        return false;
    if (event->button() == Qt::LeftButton)
        std::exchange(m_mouseTool, nullptr)->release(pointerOf(event));
    return true;
}

void PageInput::finish()
{
    m_mouseTool = nullptr;
    m_pen.finish();
    m_page.gesture().commit();
}

void PageInput::deactivate()
{
    finish();
    m_pen.buffer().release();
}

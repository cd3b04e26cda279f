/*
 * Moves the page's objects by the pointer's step since the last call, and adds up the steps across
 * drags so that resetPan() can take them back together.
 */
#include "pages/input/PanTool.h"

#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/Gesture.h"

bool PanTool::press(const Pointer& pointer)
{
    m_page.finishPlayback(); // what a replay has yet to add must move too
    m_lastPos = pointer.pos;
    return true;
}

void PanTool::move(const Pointer& pointer)
{
    const QPointF step = pointer.pos - std::exchange(m_lastPos, pointer.pos);
    m_panTotal += step;
    m_page.gesture().moveObjects(m_page.objects(), step.x(), step.y(), false);
}

void PanTool::release(const Pointer& pointer)
{
    move(pointer);
    m_page.gesture().commit();
}

void PanTool::resetPan()
{
    // Drags of (30, 0) and (10, 5) give one move of (-40, -5), and the sum starts again from zero.
    const QPointF total = std::exchange(m_panTotal, {});
    m_editor.moveAllObjects(-total.x(), -total.y());
}

/*
 * Routes the left button to the tool that the page's mode selects, and keeps to that tool until
 * the release even if the mode changes meanwhile. mousePress() fixes the tool, and without one
 * mouseMove() leaves the event to the items. The right button asks for the menu on its release.
 * finish() ends the work of mouse and fingers alike, since touch input shares the pen and the
 * eraser with the mouse.
 */
#include "pages/input/PageInput.h"

#include "pages/HitLookup.h"
#include "pages/PageScene.h"
#include "pages/history/Gesture.h"
#include "pages/tools/PageTools.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr double kMenuClickReach = 20;

Pointer pointerOf(const QGraphicsSceneMouseEvent* event)
{
    return {Pointer::kMouseId, event->scenePos(), {}};
}
} // namespace

PageInput::PageInput(PageScene& page, PageEditor& editor, PageHistory& history)
    : m_page(page), m_pen(page, editor, history), m_shape(page, editor), m_eraser(page, editor),
      m_select(page), m_pan(page, editor), m_touch(page, *this, editor, m_pen, m_eraser)
{
    connect(&m_touch, &TouchInput::fingersMoved, this, &PageInput::fingersMoved);
    connect(&m_select, &SelectTool::selectionMade, this, &PageInput::selectionMade);
    connect(&m_shape, &ShapeTool::shapeFinished, this, &PageInput::shapeFinished);
}

InputTool* PageInput::toolOfMode()
{
    const ToolMode mode = m_page.toolMode();
    switch (mode) {
    case ToolMode::Figure:
    case ToolMode::Line:
    case ToolMode::Table:
        return &m_shape;
    case ToolMode::Select:
        return &m_select;
    case ToolMode::FreeMove:
        return &m_pan;
    default:
        if (isPenMode(mode))
            return &m_pen;
        return isEraserMode(mode) ? &m_eraser : nullptr;
    }
}

bool PageInput::mousePress(QGraphicsSceneMouseEvent* event)
{
    // Mouse events that the application makes itself pass even while touch keeps the real mouse
    // out.
    if (event->source() != Qt::MouseEventSynthesizedByApplication && m_touch.keepsMouseOut()) {
        event->accept();
        return true;
    }
    if (m_mouseTool && event->button() == Qt::LeftButton)
        finish(); // the last release went astray, to a dialog perhaps
    if (!m_mouseTool && m_page.tools().isOnTool(event->scenePos()))
        return false;

    m_pressPoint = event->scenePos();
    m_menuPress = event->button() == Qt::RightButton;
    // A press with another button, or in a mode without a tool, is still accepted, so the items
    // don't get it.
    if (InputTool* tool = event->button() == Qt::LeftButton ? toolOfMode() : nullptr) {
        if (!tool->press(pointerOf(event)))
            return false;
        m_mouseTool = tool;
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
    if (event->button() == Qt::RightButton && std::exchange(m_menuPress, false)) {
        askForMenu(*event);
        return true;
    }
    if (!m_mouseTool)
        return false;
    // The tool is forgotten before its release runs, so whatever that sets off finds no mouse tool
    // at work. Another button's release is swallowed and the drag goes on.
    if (event->button() == Qt::LeftButton)
        std::exchange(m_mouseTool, nullptr)->release(pointerOf(event));
    return true;
}

bool PageInput::isPointerDown() const
{
    return m_mouseTool || m_touch.hasFingersDown() || m_page.mouseGrabberItem();
}

void PageInput::askForMenu(const QGraphicsSceneMouseEvent& release)
{
    // Measured from press to release: a right drag that ends 20 units away or more opens no menu.
    if (QLineF(m_pressPoint, release.scenePos()).length() >= kMenuClickReach)
        return;
    finish(); // the menu would take a held button's release
    QGraphicsItem* item = HitLookup(m_page).at(release.scenePos()).value(0);
    emit menuWanted(item ? m_page.objectOf(item->topLevelItem()) : nullptr, release.screenPos());
}

void PageInput::finish()
{
    m_mouseTool = nullptr;
    for (InputTool* tool : m_tools)
        tool->finish();
    m_page.gesture().commit();
}

void PageInput::deactivate()
{
    // Fingers go first, then the tools. The buffer is freed last, once finish() has ended the
    // strokes drawn in it.
    m_touch.cancel();
    finish();
    m_pen.releaseBuffer();
}

void PageInput::paint(QPainter& painter, const QRectF& exposed) const
{
    painter.save();
    for (const InputTool* tool : m_tools)
        tool->paint(painter, exposed);
    painter.restore();
}

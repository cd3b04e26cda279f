/*
 * Gives the fingers on a page one role at a time and plays each touch frame out in it, as pens and
 * mouse, eraser, page drag or object gesture. A TouchBegin makes handle reset the state; on each
 * frame chooseRole may then change the role by finger count, timing, spread and tool mode before
 * the frame is acted on. Such changes go through switchTo, which finishes what the old role left
 * open. Once cancel has set the role to None, further frames are ignored until the next
 * TouchBegin.
 */
#include "pages/input/TouchInput.h"

#include "pages/PageScene.h"
#include "pages/input/PageInput.h"
#include "pages/tools/PageTools.h"

namespace {
// Fingers that land this soon after the first belong to one hand.
constexpr ulong kTogetherMs = 100;
constexpr double kOneHandSpan = 600;
constexpr int kSilenceMs = 1000;

Pointer pointerOf(const QTouchEvent::TouchPoint& point)
{
    return {point.id(), point.scenePos(), point.ellipseDiameters()};
}

Pointer centreOf(const TouchPoints& points)
{
    return {points.first().id(), boxOf(points).center(), {}};
}

QLineF lineOf(const TouchPoints& two)
{
    return {two.first().scenePos(), two.last().scenePos()};
}
} // namespace

TouchInput::TouchInput(PageScene& page, PageInput& input, PageEditor& editor, PenTool& pen,
                       EraserTool& eraser)
    : m_page(page), m_input(input), m_pen(pen), m_eraser(eraser), m_hold(page), m_drag(page, editor)
{
}

void TouchInput::handle(const QTouchEvent& event)
{
    const TouchPoints& points = event.touchPoints();
    if (event.type() == QEvent::TouchBegin)
        begin(event);
    if (m_role == Role::None || points.isEmpty())
        return; // these fingers landed on another page
    m_sinceLastEvent.start();

    // By the frame's clock: a busy board must not turn a palm into four pens.
    const bool together = event.timestamp() - m_firstTimestamp < kTogetherMs;
    m_hold.follow(points, together);
    chooseRole(points, together);

    switch (m_role) {
    case Role::Pointers:
        movePointers(points);
        break;
    case Role::Eraser:
        m_eraser.move(centreOf(points));
        break;
    case Role::PageDrag:
        m_drag.step(lineOf(points));
        // lineOf needs exactly two points, and chooseRole has just left this role if there were
        // more or fewer.
        break;
    case Role::Objects:
        moveObjects(points);
        break;
    case Role::None:
    case Role::Spent:
        break;
    }
    if (event.type() == QEvent::TouchEnd)
        cancel();
}

void TouchInput::begin(const QTouchEvent& event)
{
    cancel();
    m_role = Role::Pointers;
    m_firstTimestamp = event.timestamp();
    // chooseRole allows a page drag only if nothing was selected at the first touch and nothing is
    // now, so a selection that the first finger's press clears still prevents one.
    m_hadSelection = !m_page.selectedItems().isEmpty();
    m_viewport = qobject_cast<QWidget*>(event.target());
    if (m_viewport)
        m_viewport->installEventFilter(this); // a view doesn't pass TouchCancel on to its scene
    if (!event.touchPoints().isEmpty())
        m_input.setPressPoint(event.touchPoints().first().scenePos());
}

void TouchInput::chooseRole(const TouchPoints& points, bool together)
{
    const ToolMode mode = m_page.toolMode();
    const int count = points.size();
    // A third finger reopens the choice within this same call. A palm seen as two fingers at 20 ms
    // may start a page drag; with four at 60 ms in a pen mode it goes back to Pointers here and on
    // to Eraser below.
    if (m_role == Role::PageDrag && count != 2)
        switchTo(count > 2 ? Role::Pointers : Role::Spent);
    if (m_role == Role::Objects && count < 2)
        switchTo(Role::Spent);

    const bool mayDrag = count == 2 && together && !m_hadSelection
                         && m_page.selectedItems().isEmpty()
                         && lineOf(points).length() < kOneHandSpan;
    // An eraser mode's own stroke may still turn into a drag; the mode test keeps out a palm that
    // erases in a pen mode.
    if (mayDrag && (m_role == Role::Pointers || (m_role == Role::Eraser && isEraserMode(mode)))) {
        switchTo(Role::PageDrag);
        m_drag.begin(lineOf(points));
    } else if (m_role != Role::Pointers) {
        return;
    } else if (count == 4 && together && isPenMode(mode)) {
        switchTo(Role::Eraser);
        m_eraser.beginPalm(boxOf(points).size() - QSize(1, 1));
    } else if (count >= 2 && (mode == ToolMode::Select || mode == ToolMode::FreeMove)) {
        switchTo(Role::Objects);
    } else if (isEraserMode(mode) && !m_mouse.isDown()
               && !m_page.tools().isOnTool(points.first().scenePos())) {
        switchTo(Role::Eraser);
        m_eraser.press(centreOf(points));
    }
}

void TouchInput::switchTo(Role role)
{
    // The role is set before anything is called, so a cancel that comes back from one of these
    // calls during a switch to None returns at once.
    if (std::exchange(m_role, role) == Role::Objects)
        moveObjects({});
    if (m_mouse.isDown()) {
        // This is no click, so an object must not take it for one.
        m_input.finish();
        if (QGraphicsItem* grabber = m_page.mouseGrabberItem(); m_page.objectOf(grabber))
            grabber->ungrabMouse();
        m_mouse.release();
    }
    m_input.finish();
}

void TouchInput::movePointers(const TouchPoints& points)
{
    for (const auto& point : points) {
        const bool pressed = point.state() == Qt::TouchPointPressed;
        // Only the landing frame is tested against the tools. Fingers that return from a page drag
        // are past it, and take up the pen as soon as they move.
        const bool writes =
            isPenMode(m_page.toolMode()) && !(pressed && m_page.tools().isOnTool(point.scenePos()));
        if (m_role != Role::Pointers)
            return; // an earlier finger's click has turned the page
        if (m_mouse.isFinger(point.id())) {
            m_mouse.follow(point);
        } else if (point.state() == Qt::TouchPointReleased) {
            m_pen.release(pointerOf(point));
        } else if (point.state() == Qt::TouchPointStationary) {
            continue;
        } else if (m_pen.isWriting(point.id())) {
            m_pen.move(pointerOf(point));
        } else if (writes) {
            m_pen.press(pointerOf(point));
        } else if (pressed && !m_mouse.isDown()) {
            m_mouse.press(m_viewport, point);
        }
    }
}

void TouchInput::moveObjects(const TouchPoints& points)
{
    emit fingersMoved(points);
    for (BaseObject* object : m_page.objects())
        object->touchGesture(points);
}

void TouchInput::cancel()
{
    if (m_role == Role::None)
        return;
    m_hold.cancel();
    switchTo(Role::None);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
}

bool TouchInput::keepsMouseOut()
{
    // Asking can itself end the touch: with the last frame at 0 ms, a call at 1200 ms cancels and
    // returns false, and later frames of the same fingers do nothing.
    if (m_role != Role::None && m_sinceLastEvent.hasExpired(kSilenceMs))
        cancel();
    return m_role != Role::None;
}

bool TouchInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TouchCancel || event->type() == QEvent::Hide)
        cancel();
    return false;
}

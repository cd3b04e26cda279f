/*
 * Presents one finger to a widget as a mouse with its left button. press() fixes the viewport,
 * follow() turns changes of position into moves and a lifted finger into a release, and send()
 * builds each event from the stored point and button state.
 */
#include "pages/input/FingerMouse.h"

#include <QApplication>

void FingerMouse::press(QWidget* viewport, const QTouchEvent::TouchPoint& point)
{
    constexpr double kDoubleTapReach = 20;
    const bool doubleTap = m_sinceLastPress.isValid()
                           && !m_sinceLastPress.hasExpired(QApplication::doubleClickInterval())
                           && QLineF(m_lastPress, point.pos()).length() < kDoubleTapReach;
    // With the clock invalid, a third quick tap counts as a new single press.
    if (doubleTap)
        m_sinceLastPress.invalidate();
    else
        m_sinceLastPress.start();
    m_lastPress = point.pos();

    m_viewport = viewport;
    m_point = point;
    m_down = true;
    send(doubleTap ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
}

void FingerMouse::follow(const QTouchEvent::TouchPoint& point)
{
    // The new point is stored before sending, because send() reads it from m_point.
    if (std::exchange(m_point, point).pos() != point.pos())
        send(QEvent::MouseMove);
    if (point.state() == Qt::TouchPointReleased)
        release();
}

void FingerMouse::release()
{
    // Cleared before sending, so the release event reports no button held and a second call sends
    // nothing.
    if (std::exchange(m_down, false))
        send(QEvent::MouseButtonRelease);
}

void FingerMouse::send(QEvent::Type type)
{
    if (!m_viewport)
        return;
    QMouseEvent event(type, m_point.pos(), m_point.pos(), m_point.screenPos(),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      m_down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier,
                      Qt::MouseEventSynthesizedByApplication);
    QApplication::sendEvent(m_viewport, &event);
}

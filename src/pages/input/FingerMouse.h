#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTouchEvent>
#include <QWidget>

/// Turns one finger into the left mouse button. X11 makes no mouse events for a window that takes
/// touch, and objects, teaching tools and buttons know only the mouse.
class FingerMouse
{
public:
    bool isDown() const { return m_down; }
    bool isFinger(int id) const { return m_down && m_point.id() == id; }

    /// A second tap on the same spot is a double click.
    void press(QWidget* viewport, const QTouchEvent::TouchPoint& point);
    /// Moves or releases, as the finger did.
    void follow(const QTouchEvent::TouchPoint& point);
    /// Releases where the finger last was.
    void release();

private:
    void send(QEvent::Type type);

    QPointer<QWidget> m_viewport;
    QTouchEvent::TouchPoint m_point;
    bool m_down = false;
    QPointF m_lastPress;
    QElapsedTimer m_sinceLastPress;
};

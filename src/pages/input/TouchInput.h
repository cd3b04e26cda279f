#pragma once

#include "pages/input/FingerMouse.h"
#include "pages/input/HandGestures.h"

class EraserTool;
class PageEditor;
class PageInput;
class PenTool;

/// Decides what the fingers on a page are doing, from the first that lands to the last that lifts.
class TouchInput : public QObject
{
    Q_OBJECT

public:
    TouchInput(PageScene& page, PageInput& input, PageEditor& editor, PenTool& pen,
               EraserTool& eraser);

    void handle(const QTouchEvent& event);
    /// Ends what the fingers were doing, and keeps what they have done.
    void cancel();

    bool hasFingersDown() const { return m_role != Role::None; }

    /// The mouse waits while fingers are at work, but not for fingers that have fallen silent.
    bool keepsMouseOut();

signals:
    /// Two or more fingers on objects; none when they have gone.
    void fingersMoved(const QList<QTouchEvent::TouchPoint>& points);

private:
    enum class Role {
        None,
        Pointers, ///< each writes, or one is the mouse
        Eraser,   ///< an eraser mode's, or the palm
        PageDrag,
        Objects, ///< two fingers on objects or on the camera window
        Spent,   ///< a gesture is over, and its fingers have yet to lift
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    void begin(const QTouchEvent& event);
    void chooseRole(const TouchPoints& points, bool together);
    void switchTo(Role role);
    void movePointers(const TouchPoints& points);
    void moveObjects(const TouchPoints& points);

    PageScene& m_page;
    PageInput& m_input;
    PenTool& m_pen;
    EraserTool& m_eraser;
    FingerMouse m_mouse;
    FiveFingerHold m_hold;
    PageDrag m_drag;

    Role m_role = Role::None;
    QPointer<QWidget> m_viewport;
    bool m_hadSelection = false;
    ulong m_firstTimestamp = 0;
    QElapsedTimer m_sinceLastEvent;
};

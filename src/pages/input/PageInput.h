#pragma once

#include "pages/input/EraserTool.h"
#include "pages/input/PanTool.h"
#include "pages/input/PenTool.h"
#include "pages/input/SelectTool.h"
#include "pages/input/ShapeTool.h"
#include "pages/input/TouchInput.h"

#include <array>

class QGraphicsSceneMouseEvent;

/// Hands a page's pointer input to the tool of its mode, or leaves it to the items.
class PageInput : public QObject
{
    Q_OBJECT

public:
    PageInput(PageScene& page, PageEditor& editor, PageHistory& history);

    // False leaves the event to the scene's items.
    bool mousePress(QGraphicsSceneMouseEvent* event);
    bool mouseMove(QGraphicsSceneMouseEvent* event);
    bool mouseRelease(QGraphicsSceneMouseEvent* event);
    void touch(QTouchEvent* event) { m_touch.handle(*event); }

    /// Whether the mouse or a finger is at work on the page.
    bool isPointerDown() const;

    /// Where the page was last pressed. Pasted things land there.
    QPointF pressPoint() const { return m_pressPoint; }
    void setPressPoint(const QPointF& point) { m_pressPoint = point; }

    /// Ends every stroke, drag and erasure that is under way, and keeps what it has done so far.
    void finish();
    /// The same, forgets the fingers that are down, and frees the stroke buffer.
    void deactivate();

    void resetPan() { m_pan.resetPan(); }

    /// Draws live ink, the eraser and the rubber band.
    void paint(QPainter& painter, const QRectF& exposed) const;

signals:
    /// A click wants the pop-up menu of `object`, which may be null; `pos` is on the screen.
    void menuWanted(BaseObject* object, const QPoint& pos);
    void fingersMoved(const QList<QTouchEvent::TouchPoint>& points);
    /// The rubber band has chosen what it holds.
    void selectionMade();
    void shapeFinished(BaseObject* shape);

private:
    InputTool* toolOfMode();
    void askForMenu(const QGraphicsSceneMouseEvent& release);

    PageScene& m_page;
    PenTool m_pen;
    ShapeTool m_shape;
    EraserTool m_eraser;
    SelectTool m_select;
    PanTool m_pan;
    const std::array<InputTool*, 5> m_tools{&m_pen, &m_shape, &m_eraser, &m_select, &m_pan};
    TouchInput m_touch;

    InputTool* m_mouseTool = nullptr; ///< the tool that took the press of the left button
    bool m_menuPress = false;
    QPointF m_pressPoint{400, 300};
};

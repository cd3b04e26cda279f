#pragma once

#include "pages/input/PenTool.h"

class QGraphicsSceneMouseEvent;

/// Hands a page's pointer input to the tool of its mode, or leaves it to the items.
class PageInput
{
public:
    explicit PageInput(PageScene& page);

    // False leaves the event to the scene's items.
    bool mousePress(QGraphicsSceneMouseEvent* event);
    bool mouseMove(QGraphicsSceneMouseEvent* event);
    bool mouseRelease(QGraphicsSceneMouseEvent* event);

    /// Where the page was last pressed. Pasted things land there.
    QPointF pressPoint() const { return m_pressPoint; }

    /// Ends every stroke, drag and erasure that is under way, and keeps what it has done so far.
    void finish();
    /// The same, and frees the stroke buffer.
    void deactivate();

    void paintLiveInk(QPainter& painter, const QRectF& exposed)
    {
        m_pen.buffer().paint(painter, exposed);
    }

private:
    PageScene& m_page;
    PenTool m_pen;
    InputTool* m_mouseTool = nullptr; ///< the tool that took the press of the left button
    QPointF m_pressPoint{400, 300};
};

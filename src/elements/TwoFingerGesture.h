#pragma once

#include <QTouchEvent>

#include <optional>

class QGraphicsItem;
class QPainterPath;

/// Turns two fingers on an item into steps that move, scale and turn it.
class TwoFingerGesture
{
public:
    /// What one touch event asks for. An amount that jumped is left out.
    struct Step
    {
        std::optional<QPointF> shift;
        QPointF centre; ///< in the scene; map it into the item after the shift
        std::optional<double> ratio;
        std::optional<double> angle; ///< degrees, clockwise on the screen
        bool ended = false;
    };

    /// Only the fingers inside `area`, in the item's coordinates, count.
    Step follow(const QList<QTouchEvent::TouchPoint>& points, const QGraphicsItem& item,
                const QPainterPath& area);
    /// No two fingers hold the item.
    bool isIdle() const { return !m_start; }

private:
    struct Start
    {
        int firstId;
        QPointF first;
        QPointF second;
    };

    Step stepOf(const QTouchEvent::TouchPoint& a, const QTouchEvent::TouchPoint& b) const;

    std::optional<Start> m_start;
};

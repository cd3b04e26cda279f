/*
 * Compares each touch event with the one before it and yields the small shift, ratio and turn
 * between them. The start positions, kept from the press until a finger lifts or the count is no
 * longer two, only decide the centre: a finger still near its start is the pivot, otherwise the
 * midpoint is, and only then is there a shift.
 */
#include "elements/TwoFingerGesture.h"

#include <QGraphicsItem>

#include <cmath>

namespace {
constexpr double kPivotRadius = 20;

// A touch frame now and then mixes fingers up. No hand moves this much between two events.
constexpr double kMaxShift = 20;
constexpr double kMaxSpreadChange = 0.3;
constexpr double kMaxTurn = 15;
} // namespace

TwoFingerGesture::Step TwoFingerGesture::follow(const QList<QTouchEvent::TouchPoint>& points,
                                                const QGraphicsItem& item, const QPainterPath& area)
{
    QList<QTouchEvent::TouchPoint> fingers;
    for (const QTouchEvent::TouchPoint& point : points) {
        if (area.contains(item.mapFromScene(point.scenePos())))
            fingers.append(point);
    }

    if (fingers.size() == 2) {
        const QTouchEvent::TouchPoint& a = fingers.at(0);
        const QTouchEvent::TouchPoint& b = fingers.at(1);
        const Qt::TouchPointStates states = Qt::TouchPointStates(a.state()) | b.state();
        if (states.testFlag(Qt::TouchPointPressed)) {
            m_start = Start{a.id(), a.scenePos(), b.scenePos()};
            return {};
        }
        // Both fingers must have moved; an event with one of them stationary gives an empty step
        // and keeps the gesture.
        if (!states.testFlag(Qt::TouchPointReleased))
            return m_start && states == Qt::TouchPointMoved ? stepOf(a, b) : Step();
    }
    // `ended` is reported once, since the start is forgotten here.
    Step end;
    end.ended = m_start.has_value();
    m_start.reset();
    return end;
}

TwoFingerGesture::Step TwoFingerGesture::stepOf(const QTouchEvent::TouchPoint& a,
                                                const QTouchEvent::TouchPoint& b) const
{
    const QLineF now(a.scenePos(), b.scenePos());
    const QLineF last(a.lastScenePos(), b.lastScenePos());

    Step step;
    step.centre = now.p1();
    if (m_start->firstId == a.id() || m_start->firstId == b.id()) {
        // The fingers may arrive in the other order, so they are matched to their starts by id.
        const QLineF fingers = m_start->firstId == a.id() ? now : QLineF(now.p2(), now.p1());
        if (QLineF(m_start->first, fingers.p1()).length() < kPivotRadius) {
            step.centre = fingers.p1();
        } else if (QLineF(m_start->second, fingers.p2()).length() < kPivotRadius) {
            step.centre = fingers.p2();
        } else {
            step.centre = now.center();
            if (QLineF(last.center(), now.center()).length() < kMaxShift)
                step.shift = now.center() - last.center();
        }
    }

    // From 100 to 120 the ratio is 1.2; 140 is left out. A last length of 0 fails the test, so
    // nothing is divided by it.
    if (std::abs(now.length() - last.length()) < kMaxSpreadChange * last.length())
        step.ratio = now.length() / last.length();
    // QLineF angles grow counterclockwise, hence last minus now. The remainder takes the short way
    // round: from 2 to 358 degrees is -356, which becomes 4.
    if (const double turn = std::remainder(last.angle() - now.angle(), 360);
        std::abs(turn) < kMaxTurn)
        step.angle = turn;
    return step;
}

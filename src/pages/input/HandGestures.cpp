/*
 * Works out two gestures by comparing finger positions with a stored reference. The five-finger
 * hold keeps the box from the moment of landing and lets a timer decide. The page drag keeps the
 * last centre and a reference spread, both set by begin(), which has to come before step().
 */
#include "pages/input/HandGestures.h"

#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/Gesture.h"

#include <QPolygon>

#include <cmath>

namespace {
constexpr int kHoldMs = 500;
constexpr int kHoldSlack = 20;
constexpr double kZoomThreshold = 0.1;

bool isNearly(const QRect& a, const QRect& b)
{
    return std::max({std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
                     std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom())})
           < kHoldSlack;
}
} // namespace

QRect boxOf(const TouchPoints& points)
{
    QPolygon positions;
    for (const auto& point : points)
        positions << QPoint(int(point.scenePos().x()), int(point.scenePos().y()));
    return positions.boundingRect();
}

FiveFingerHold::FiveFingerHold(PageScene& page)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &page, &PageScene::blackScreen);
}

// The box stays set after the timer is stopped, so fingers that moved and then rest don't start a
// second hold. That takes a cancel() first, as when a finger lifts.
void FiveFingerHold::follow(const TouchPoints& points, bool together)
{
    const auto isLifted = [](const auto& point) { return point.state() == Qt::TouchPointReleased; };
    if (points.size() != 5 || std::any_of(points.begin(), points.end(), isLifted)) {
        cancel();
    } else if (!m_box && together) {
        m_box = boxOf(points);
        m_timer.start(kHoldMs);
    } else if (m_box && !isNearly(*m_box, boxOf(points))) {
        m_timer.stop();
    }
}

void FiveFingerHold::cancel()
{
    m_timer.stop();
    m_box.reset();
}

void PageDrag::begin(const QLineF& fingers)
{
    m_page.finishPlayback();
    m_lastCentre = fingers.center();
    m_referenceSpread = fingers.length();
}

void PageDrag::step(const QLineF& fingers)
{
    const double spread = fingers.length();
    // From a reference of 200, a spread of 215 does nothing, while 230 scales by 1.15 and becomes
    // the reference. Other modes renew it too, so a switch to select doesn't zoom by earlier
    // movement.
    if (std::abs(spread - m_referenceSpread) > kZoomThreshold * m_referenceSpread) {
        if (m_page.toolMode() == ToolMode::Select && spread > 0 && m_referenceSpread > 0)
            m_editor.scaleAllObjects(spread / m_referenceSpread);
        m_referenceSpread = spread;
    }
    const QPointF shift = fingers.center() - std::exchange(m_lastCentre, fingers.center());
    m_page.gesture().moveObjects(m_page.objects(), shift.x(), shift.y(), false);
}

/*
 * Resizes a panel's rectangle within limits. A drag of the Scale handle sends aboutToChange before
 * its first resize and contentChanged on release, while other handles are left to BoxObject.
 */
#include "elements/PanelObject.h"

#include "elements/ObjectRelay.h"

#include <cmath>

namespace {
constexpr QSizeF kShrinkLimit(200, 150);
constexpr double kMaxGrowth = 1.5;

bool isAllowedFactor(double factor)
{
    return factor > 0 && factor <= kMaxGrowth;
}
} // namespace

void PanelObject::scaleAtPoint(const QPointF&, double sx, double sy)
{
    // Each axis is tested before the step: at 0.8 a width of 210 still becomes 168, and 168 then
    // stays.
    if (m_rect.width() < kShrinkLimit.width() && sx < 1)
        sx = 1;
    if (m_rect.height() < kShrinkLimit.height() && sy < 1)
        sy = 1;
    // One factor out of range drops the step for both axes.
    if (isAllowedFactor(sx) && isAllowedFactor(sy))
        setRect({m_rect.topLeft(), QSizeF(m_rect.width() * sx, m_rect.height() * sy)});
}

bool PanelObject::dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to)
{
    if (press.code != HandleCode::Scale)
        return BoxObject::dragHandle(press, from, to);
    if (!press.dragged)
        report(&ObjectRelay::aboutToChange, this);
    // Measured from the corner that stays: a drag from 100 to 120 across gives a factor of 1.2.
    const QPointF before = from - m_rect.topLeft();
    const QPointF after = to - m_rect.topLeft();
    if (before.x() != 0 && before.y() != 0)
        scaleBy(std::abs(after.x() / before.x()), std::abs(after.y() / before.y()));
    return true;
}

void PanelObject::releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event)
{
    if (press.code == HandleCode::Scale && press.dragged)
        report(&ObjectRelay::contentChanged, this);
    BoxObject::releaseHandle(press, event);
}

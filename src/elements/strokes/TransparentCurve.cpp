/*
 * Gives the ink a fixed alpha of 100 out of 255, replacing whatever alpha a colour comes with.
 */
#include "elements/strokes/TransparentCurve.h"

#include <QPen>

namespace {
QColor seeThrough(QColor color)
{
    constexpr int kAlpha = 100;
    color.setAlpha(kAlpha);
    return color;
}
} // namespace

TransparentCurve::TransparentCurve(QGraphicsItem* parent)
    : CurveObject(ObjectType::TransparentCurve, parent)
{
    m_penWidth = 5;
    m_color = seeThrough(Qt::yellow);
}

void TransparentCurve::setColor(const QColor& color)
{
    CurveObject::setColor(seeThrough(color));
}

QPen TransparentCurve::pen() const
{
    QPen pen = CurveObject::pen();
    // Applied again here, so the ink stays translucent even if m_color was set without setColor().
    pen.setColor(seeThrough(m_color));
    return pen;
}

/*
 * Ends the stroke as the base does, then offers one of seven points or more for recognition; a
 * repeated call emits nothing.
 */
#include "elements/strokes/IntelligenceCurve.h"

IntelligenceCurve::IntelligenceCurve(QGraphicsItem* parent)
    : CurveObject(ObjectType::IntelligenceCurve, parent)
{
}

void IntelligenceCurve::finish()
{
    constexpr int kFewestPointsOfAShape = 7;
    if (isFinished())
        return;
    CurveObject::finish();
    if (m_points.size() >= kFewestPointsOfAShape)
        emit figureRecognize(this);
}

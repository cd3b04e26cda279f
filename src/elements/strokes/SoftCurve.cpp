/*
 * Varies the pen's width with the distance between points, a long step thinning the line and a
 * short one thickening it. followSpeed() updates the running width that pen() reads, so it has to
 * run before each pen is made.
 */
#include "elements/strokes/SoftCurve.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr double kFastLength = 4;
constexpr double kSlowLength = 2;
constexpr double kThinning = 0.85;
} // namespace

SoftCurve::SoftCurve(QGraphicsItem* parent) : CurveObject(ObjectType::SoftCurve, parent)
{
    m_penWidth = 4;
}

QPen SoftCurve::pen() const
{
    QPen pen = roundPen();
    pen.setWidthF(m_runningWidth);
    return pen;
}

void SoftCurve::followSpeed(int from, int to)
{
    const double thinnest = m_penWidth / 1.5;
    const double thickest = 2 * m_penWidth + 3;
    // The stroke starts at its thickest. With a pen width of 4 the range is about 2.67 to 11, so a
    // first step of 5 gives 9.35 and a second one about 7.95. Steps from 2 to 4 leave the width
    // alone.
    if (from == 0)
        m_runningWidth = thickest;
    const double length = QLineF(m_points.at(from), m_points.at(to)).length();
    if (length > kFastLength)
        m_runningWidth *= kThinning;
    else if (length < kSlowLength)
        m_runningWidth /= kThinning;
    m_runningWidth = std::clamp(m_runningWidth, thinnest, thickest);
}

void SoftCurve::drawWhole(QPainter& painter)
{
    for (int i = 0; i + 1 < m_points.size(); ++i) {
        followSpeed(i, i + 1);
        painter.setPen(pen());
        painter.drawLine(m_points.at(i), m_points.at(i + 1));
    }
}

void SoftCurve::drawSegments(QPainter& painter, int first)
{
    // The way from first to the newest point counts as one step, so all segments drawn here share
    // one width.
    followSpeed(first, m_points.size() - 1);
    CurveObject::drawSegments(painter, first);
}

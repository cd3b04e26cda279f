/*
 * Averages the window before the raw point joins it, so smoothing never feeds on its own results.
 */
#include "elements/geometry/Smoothing.h"

#include <numeric>

void smoothPoint(QList<QPointF>& window, QPointF& point)
{
    constexpr int kWindowSize = 5;
    const QPointF raw = point;
    if (!window.isEmpty())
        point = std::accumulate(window.cbegin(), window.cend(), QPointF()) / window.size();
    window.append(raw);
    if (window.size() > kWindowSize)
        window.removeFirst();
}

#pragma once

#include <QList>
#include <QPointF>

/// Replaces `point` by the mean of the last five raw points before it, which `window` keeps. The
/// first point of a stroke stays as it is.
void smoothPoint(QList<QPointF>& window, QPointF& point);

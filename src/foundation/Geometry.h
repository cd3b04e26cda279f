#pragma once

#include <QRectF>
#include <QTransform>

/// The rectangle spanned by two opposite corners, in either order.
inline QRectF normalizedRect(double x1, double y1, double x2, double y2)
{
    return {qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1), qAbs(y2 - y1)};
}

/// The scaling or turning `change`, about `pivot` in place of the origin.
inline QTransform aboutPoint(const QPointF& pivot, const QTransform& change)
{
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) * change
           * QTransform::fromTranslate(pivot.x(), pivot.y());
}

inline QRectF toRectF(const QRect& rect)
{
    return rect;
}

/// The rectangle with a margin added on every side.
inline QRectF grown(const QRectF& rect, double margin)
{
    return rect.normalized().adjusted(-margin, -margin, margin, margin);
}

/// A rectangle of that size in the middle of the area, a whole number of units from its corner.
inline QRectF centredIn(const QRectF& area, const QSizeF& size)
{
    const QSizeF margins = (area.size() - size) / 2;
    return {area.topLeft() + QPoint(int(margins.width()), int(margins.height())), size};
}

#include "elements/VisibleArea.h"

#include "elements/BaseObject.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr double kGrid = 256; ///< steps to a pixel

QPainterPath pathOf(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Most objects were never erased, and clipping to a path costs more than drawing them.
bool isUncut(const QPainterPath& path, const QRectF& rect)
{
    constexpr int kElementsPerRect = 5;
    constexpr int kMaxSpecks = 2;
    const int count = path.elementCount();
    if (count < kElementsPerRect || count > kElementsPerRect * (1 + kMaxSpecks))
        return false;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                               rect.bottomLeft(), rect.topLeft()};
    for (int i = 0; i < count; ++i) {
        const QPointF point = path.elementAt(i);
        if (i < kElementsPerRect ? point != corners[i] : rect.contains(point))
            return false;
    }
    return true;
}
} // namespace

QRectF squareOn(const BaseObject& object, const QRectF& square)
{
    // Undoing a turn or a scale brings the object back to the last bits only. Held to a grid, an
    // eraser's square falls on the edges that it cut again, which the path operations need: a
    // square a hair beside an edge that it cut can make them lose whole areas.
    const auto onGrid = [](double value) { return std::round(value * kGrid) / kGrid; };
    const double side = onGrid(square.width() / object.handleScale());
    const QPointF centre = object.mapFromScene(square.center());
    return {onGrid(centre.x() - side / 2), onGrid(centre.y() - side / 2), side, side};
}

bool VisibleArea::isWhole(const QRectF& rect) const
{
    if (rect != m_wholeFor || m_wholeFor.isNull()) {
        m_wholeFor = rect;
        m_isWhole = isUncut(m_path, rect);
    }
    return m_isWhole;
}

void VisibleArea::changePath(const QPainterPath& path)
{
    m_path = path;
    m_wholeFor = QRectF();
}

void VisibleArea::setPath(const QPainterPath& path)
{
    changePath(path);
    m_erasures.clear();
}

void VisibleArea::erase(const BaseObject& object, const QRectF& square)
{
    m_erasures.append({square, m_path});
    const QPainterPath visible = m_path.isEmpty() ? pathOf(object.rect()) : m_path;
    changePath(visible.subtracted(pathOf(squareOn(object, square))));
    // An empty path means "no clipping", so a far speck keeps a fully erased object invisible.
    if (m_path.isEmpty())
        changePath(pathOf({object.rect().topLeft() - QPointF(1000, 1000), QSizeF(1, 1)}));
}

void VisibleArea::restore(const BaseObject& object, const QRectF& square)
{
    if (!m_erasures.isEmpty() && m_erasures.last().square == square)
        changePath(m_erasures.takeLast().before);
    else if (!m_path.isEmpty())
        changePath(m_path.united(pathOf(squareOn(object, square))));
}

void VisibleArea::resize(const QRectF& from, const QRectF& to)
{
    if (isWhole(from)) {
        const QPolygonF corners(to);
        for (int i = 0; i < corners.size(); ++i)
            m_path.setElementPositionAt(i, corners[i].x(), corners[i].y());
        m_wholeFor = QRectF();
    } else if (!from.contains(to) && m_path.intersects(from)) {
        changePath(m_path.united(pathOf(to).subtracted(pathOf(from))));
    }
}

void VisibleArea::draw(QPainter& painter, const QRectF& rect, const QImage& image) const
{
    // A picture made at its object's size is drawn at that size: stretched by the pixel that
    // rounding may add, it would blur, and cost many times as much to draw.
    const bool atOwnSize = rect.size().toSize() == image.size();
    const QRect target = atOwnSize ? QRect(rect.topLeft().toPoint(), image.size()) : rect.toRect();
    const bool clipped = !m_path.isEmpty() && !isWhole(rect);
    const bool scaled = !atOwnSize || painter.transform().type() > QTransform::TxTranslate;
    if (!clipped && !scaled) {
        painter.drawImage(target.topLeft(), image);
        return;
    }
    painter.save();
    if (clipped)
        painter.setClipPath(m_path, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

void VisibleArea::drawAt(QPainter& painter, const QRectF& rect, const QPointF& origin,
                         const QImage& image) const
{
    if (m_path.isEmpty() || isWhole(rect)) {
        painter.drawImage(origin, image);
        return;
    }
    painter.save();
    painter.setClipPath(m_path, Qt::IntersectClip);
    painter.drawImage(origin, image);
    painter.restore();
}

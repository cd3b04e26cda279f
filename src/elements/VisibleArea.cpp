#include "elements/VisibleArea.h"

#include "elements/BaseObject.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/StoredPath.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double kGrid = 256; ///< steps to a pixel

QPainterPath pathOf(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

template <typename Rects>
QPainterPath pathOfRects(const Rects& rects, int count)
{
    QPainterPath path;
    for (int i = 0; i < count; ++i)
        path.addRect(rects[size_t(i)]);
    return path;
}

/// The rectangles that make the path exactly, as it is stored; none when it is made otherwise.
template <typename Rects>
int rectsOf(const QPainterPath& path, Rects& rects)
{
    constexpr int kElementsPerRect = 5;
    const int count = path.elementCount() / kElementsPerRect;
    if (path.isEmpty() || path.elementCount() % kElementsPerRect != 0
        || size_t(count) > rects.size())
        return 0;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element first = path.elementAt(i * kElementsPerRect);
        const QPainterPath::Element opposite = path.elementAt(i * kElementsPerRect + 2);
        rects[size_t(i)] = QRectF(QPointF(first), QPointF(opposite));
    }
    const bool same = StoredPath(pathOfRects(rects, count)).bytes() == StoredPath(path).bytes();
    return same ? count : 0;
}

/// The same for a path's record, which is what its path would store. Rectangles are stored as
/// ofBuiltPath() stores them.
template <typename Rects>
int rectsOfRecord(const QByteArray& record, Rects& rects)
{
    constexpr int kElementsPerRect = 5;
    const int elements = record.size() < 4 ? 0 : qFromBigEndian<qint32>(record.constData());
    const int count = elements / kElementsPerRect;
    if (count == 0 || elements % kElementsPerRect != 0 || size_t(count) > rects.size())
        return 0;
    for (int i = 0; i < count; ++i)
        rects[size_t(i)] = QRectF(StoredPath::pointOf(record, i * kElementsPerRect),
                                  StoredPath::pointOf(record, i * kElementsPerRect + 2));
    return StoredPath::ofBuiltPath(pathOfRects(rects, count)).bytes() == record ? count : 0;
}

quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

/// Bit for bit, as they are stored: QRectF's comparison lets small differences pass, and that of
/// numbers takes -0 for 0.
bool isSame(const QRectF& a, const QRectF& b)
{
    return bitsOf(a.x()) == bitsOf(b.x()) && bitsOf(a.y()) == bitsOf(b.y())
           && bitsOf(a.width()) == bitsOf(b.width()) && bitsOf(a.height()) == bitsOf(b.height());
}

/// Whether no point of the one is in the other, edges included; either may have a negative size.
/// Not a QRectF function: this is asked of every speck whenever a stroke is drawn.
bool areApart(const QRectF& a, const QRectF& b)
{
    const auto apart = [](double aFrom, double aSize, double bFrom, double bSize) {
        return std::max(aFrom, aFrom + aSize) < std::min(bFrom, bFrom + bSize)
               || std::min(aFrom, aFrom + aSize) > std::max(bFrom, bFrom + bSize);
    };
    return apart(a.x(), a.width(), b.x(), b.width()) || apart(a.y(), a.height(), b.y(), b.height());
}

std::array<QPointF, 4> cornersOf(const QRectF& rect)
{
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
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

void VisibleArea::Rects::keep(const Array& rects, int kept)
{
    count = kept;
    first = kept > 0 ? rects[0] : QRectF();
    if (kept <= 1) {
        more = {};
        return;
    }
    // Every stroke has the same specks, and every picture its one: those met last on this thread
    // are shared by the areas that have them too.
    thread_local QVector<QRectF> recent;
    if (int(recent.size()) != kept - 1
        || !std::equal(recent.cbegin(), recent.cend(), rects.begin() + 1, isSame)) {
        recent = QVector<QRectF>(rects.begin() + 1, rects.begin() + kept);
    }
    more = recent;
}

QPainterPath VisibleArea::Rects::path() const
{
    QPainterPath path;
    if (count > 0)
        path.addRect(first);
    for (const QRectF& rect : more)
        path.addRect(rect);
    return path;
}

QPainterPath VisibleArea::path() const
{
    return m_rects.count > 0 ? m_rects.path() : m_path;
}

void VisibleArea::assign(const QPainterPath& path)
{
    Rects::Array rects;
    m_rects.keep(rects, rectsOf(path, rects));
    m_path = m_rects.count > 0 ? QPainterPath() : path;
}

void VisibleArea::setPath(const QPainterPath& path)
{
    assign(path);
    m_erasures.clear();
}

void VisibleArea::setRecord(const QByteArray& record)
{
    Rects::Array rects;
    m_rects.keep(rects, rectsOfRecord(record, rects));
    m_path = m_rects.count > 0 ? QPainterPath() : RecordReader::pathOf(record);
    m_erasures.clear();
}

bool VisibleArea::isUncut(const QRectF& rect) const
{
    // Asked each time the object is drawn, so without making polygons on the heap: corner by
    // corner, as the path's elements are compared, unless the rectangle is the very same.
    if (m_rects.count == 0)
        return ::isUncut(m_path, rect);
    if (!isSame(m_rects.first, rect) && cornersOf(m_rects.first) != cornersOf(rect))
        return false;
    for (const QRectF& speck : m_rects.more) {
        // Specks lie far from their objects, and none of the corners of one apart is inside.
        if (areApart(speck, rect))
            continue;
        for (const QPointF& corner : cornersOf(speck)) {
            if (rect.contains(corner))
                return false;
        }
    }
    return true;
}

void VisibleArea::erase(const BaseObject& object, const QRectF& square)
{
    const QPainterPath before = path();
    m_erasures.append({square, before});
    const QPainterPath visible = before.isEmpty() ? pathOf(object.rect()) : before;
    QPainterPath after = visible.subtracted(pathOf(squareOn(object, square)));
    // An empty path means "no clipping", so a far speck keeps a fully erased object invisible.
    if (after.isEmpty())
        after = pathOf({object.rect().topLeft() - QPointF(1000, 1000), QSizeF(1, 1)});
    assign(after);
}

void VisibleArea::restore(const BaseObject& object, const QRectF& square)
{
    const QPainterPath now = path();
    if (!m_erasures.isEmpty() && m_erasures.last().square == square)
        assign(m_erasures.takeLast().before);
    else if (!now.isEmpty())
        assign(now.united(pathOf(squareOn(object, square))));
}

void VisibleArea::resize(const QRectF& from, const QRectF& to)
{
    QPainterPath area = path();
    if (::isUncut(area, from)) {
        const QPolygonF corners(to);
        for (int i = 0; i < corners.size(); ++i)
            area.setElementPositionAt(i, corners[i].x(), corners[i].y());
        assign(area);
    } else if (!from.contains(to) && area.intersects(from)) {
        assign(area.united(pathOf(to).subtracted(pathOf(from))));
    }
}

void VisibleArea::draw(QPainter& painter, const QRectF& rect, const QImage& image) const
{
    // A picture made at its object's size is drawn at that size: stretched by the pixel that
    // rounding may add, it would blur, and cost many times as much to draw.
    const bool atOwnSize = rect.size().toSize() == image.size();
    const QRect target = atOwnSize ? QRect(rect.topLeft().toPoint(), image.size()) : rect.toRect();
    const bool clipped = (m_rects.count > 0 || !m_path.isEmpty()) && !isUncut(rect);
    const bool scaled = !atOwnSize || painter.transform().type() > QTransform::TxTranslate;
    if (!clipped && !scaled) {
        painter.drawImage(target.topLeft(), image);
        return;
    }
    painter.save();
    if (clipped)
        painter.setClipPath(path(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

void VisibleArea::drawAt(QPainter& painter, const QRectF& rect, const QPointF& origin,
                         const QImage& image) const
{
    if ((m_rects.count == 0 && m_path.isEmpty()) || isUncut(rect)) {
        painter.drawImage(origin, image);
        return;
    }
    painter.save();
    painter.setClipPath(path(), Qt::IntersectClip);
    painter.drawImage(origin, image);
    painter.restore();
}

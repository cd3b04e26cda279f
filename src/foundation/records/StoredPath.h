#pragma once

#include <QByteArray>
#include <QPainterPath>

#include <optional>

/// A path that goes into records and is seldom drawn, such as what a stroke can be hit by. It keeps
/// the bytes of its record, which take a fraction of what a QPainterPath holds, and is unpacked
/// only when asked. Copies share the bytes.
class StoredPath
{
public:
    /// The size of a stored element: its kind, then its x and y.
    static constexpr int kElementSize = 4 + 8 + 8;
    /// The point of element `index` of a path's record, which holds it.
    static QPointF pointOf(const QByteArray& record, int index);

    StoredPath();
    StoredPath(const QPainterPath& path);

    bool isEmpty() const { return elementCount() == 0; }
    int elementCount() const;
    /// Of the control points, read from the bytes.
    QRectF controlPointRect() const;

    QPainterPath path() const;
    /// As a QPainterPath is stored.
    const QByteArray& bytes() const { return m_bytes; }
    /// Of a path that RecordReader has found sound.
    static StoredPath fromBytes(const QByteArray& bytes);
    /// The same as StoredPath(path), several times quicker, for a path made only by moveTo(),
    /// lineTo() and cubicTo(), as QPainterPathStroker makes one. The record names where the last
    /// subpath starts, which Qt keeps to itself: for such a path, at its last MoveTo. After
    /// closeSubpath() Qt starts the next subpath without saying so.
    static StoredPath ofBuiltPath(const QPainterPath& path);
    /// Whether `record` is what ofBuiltPath() stores of the path that starts at `pointAt(0)` and
    /// goes by lineTo() to each later one of the `count` points, found without making that path.
    /// False, too, for points that Qt might not take as they come.
    template <typename PointAt>
    static bool isPolylineRecord(const QByteArray& record, int count, PointAt pointAt);
    /// The record that isPolylineRecord() takes, made without the path. Nothing for no points, or
    /// for points that Qt might not take as they come.
    template <typename PointAt>
    static std::optional<StoredPath> ofPolyline(int count, PointAt pointAt);

private:
    /// Whether Qt takes the point into a path as it is.
    static bool isStorable(const QPointF& point);
    static void putElement(char* at, int kind, const QPointF& point);
    /// Puts the count in front of the first `elements` of `record` and the trailer behind them.
    static StoredPath ofPolylineElements(QByteArray record, int elements);
    /// Whether element `index` of `record` is of `kind` and at exactly `point`.
    static bool isElementAt(const QByteArray& record, int index, int kind, const QPointF& point);
    static bool isPolylineEnd(const QByteArray& record, int elements);

    // Its bounds are asked for once at most, and a stroke holds one: only the bytes are kept.
    QByteArray m_bytes;
};

template <typename PointAt>
bool StoredPath::isPolylineRecord(const QByteArray& record, int count, PointAt pointAt)
{
    if (count < 1)
        return false;
    // As QPainterPath::lineTo() does, a point that equals the last one within Qt's fuzziness adds
    // nothing.
    const QPointF start = pointAt(0);
    QPointF last = start;
    int elements = 1;
    for (int i = 1; i < count; ++i) {
        const QPointF point = pointAt(i);
        if (point == last)
            continue;
        if ((elements == 1 && !isElementAt(record, 0, QPainterPath::MoveToElement, start))
            || !isElementAt(record, elements++, QPainterPath::LineToElement, point))
            return false;
        last = point;
    }
    return isPolylineEnd(record, elements);
}

template <typename PointAt>
std::optional<StoredPath> StoredPath::ofPolyline(int count, PointAt pointAt)
{
    if (count < 1 || !isStorable(pointAt(0)))
        return std::nullopt;
    QByteArray record(4 + count * kElementSize + 8, Qt::Uninitialized);
    QPointF last = pointAt(0);
    putElement(record.data() + 4, QPainterPath::MoveToElement, last);
    int elements = 1;
    for (int i = 1; i < count; ++i) {
        const QPointF point = pointAt(i);
        if (point == last) // as in isPolylineRecord()
            continue;
        if (!isStorable(point))
            return std::nullopt;
        putElement(record.data() + 4 + elements++ * kElementSize, QPainterPath::LineToElement,
                   point);
        last = point;
    }
    return ofPolylineElements(std::move(record), elements);
}

#pragma once

#include <QByteArray>
#include <QPainterPath>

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

private:
    // Its bounds are asked for once at most, and a stroke holds one: only the bytes are kept.
    QByteArray m_bytes;
};

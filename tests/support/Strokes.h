/*
 * Makes finished strokes and takes objects through the record format and back. recordOf and
 * objectFrom are each other's reverse, so a test can chain them to see what survives storage. A
 * stroke gets its colour and width before its points, and finish() comes after the last one.
 */
#pragma once

#include "elements/ObjectFactory.h"
#include "elements/strokes/CurveObject.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

/// A finished pencil stroke through the points.
inline std::unique_ptr<CurveObject> strokeThrough(const QList<QPointF>& points,
                                                  const QColor& color = Qt::black, double width = 3)
{
    auto stroke = std::make_unique<CurveObject>();
    stroke->setColor(color);
    stroke->setPenWidth(width);
    for (const QPointF& point : points)
        stroke->addPoint(point);
    stroke->finish();
    return stroke;
}

inline QByteArray recordOf(const BaseObject& object)
{
    QByteArray bytes;
    RecordWriter out(&bytes);
    writeObject(out, object);
    return bytes;
}

/// Null when the record is refused.
inline std::unique_ptr<BaseObject> objectFrom(const QByteArray& record)
{
    RecordReader in(record);
    return readObject(in);
}

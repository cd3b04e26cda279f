#pragma once

#include "foundation/records/RecordStream.h"

#include <QPointF>
#include <QVector>

#include <type_traits>

class QTransform;
class StoredPath;
class StoredPicture;

/// Writes the fields of a record. Ask ok() at the end.
class RecordWriter : public RecordStream
{
public:
    explicit RecordWriter(QIODevice* device) : RecordStream(device) {}
    /// Appends to `bytes`.
    explicit RecordWriter(QByteArray* bytes) : RecordStream(bytes) {}

    /// Qt's own encoding of the value; an enumerator goes as a 32-bit integer.
    template <typename T>
    RecordWriter& operator<<(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            stream() << static_cast<qint32>(value);
        else
            stream() << value;
        return *this;
    }

    /// The six numbers of the affine part, as a QMatrix is stored.
    RecordWriter& operator<<(const QTransform& transform);

    /// As a QImage or a QPixmap is stored.
    RecordWriter& operator<<(const StoredPicture& picture);
    RecordWriter& operator<<(const StoredPath& path);
    /// As a QVector is stored, written at once: a stroke holds a point for each move of the pen.
    RecordWriter& operator<<(const QVector<QPointF>& points);

    /// Bytes with no length in front.
    void writeRaw(const QByteArray& bytes) { writeRaw(bytes.constData(), bytes.size()); }
    void writeRaw(const char* bytes, int size);
};

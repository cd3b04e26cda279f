#pragma once

#include "foundation/records/RecordStream.h"

#include <QList>
#include <QVector>

#include <cmath>
#include <type_traits>

class QColor;
class QFont;
class QLineF;
class QPainterPath;
class QPointF;
class QRectF;
class QSizeF;
class QTransform;
class StoredPath;
class StoredPicture;

/// Reads the fields of a record that came from outside, and trusts none of them: numbers must be
/// finite, counts must fit into what is left, pictures must be whole. After the first bad field
/// every further one reads as zero or empty, so a caller may read on and ask ok() at the end.
class RecordReader : public RecordStream
{
public:
    /// No coordinate or matrix entry of a sound record is further from zero.
    static constexpr double kMaxCoordinate = 1e9;

    /// `device` must allow seeking, as a file does.
    explicit RecordReader(QIODevice* device);
    explicit RecordReader(const QByteArray& bytes);

    qint64 remaining() const { return m_end - device().pos(); }
    qint64 position() const { return device().pos(); }
    qint64 end() const { return m_end; }
    /// Where the four bytes of `value` next stand, big-endian, at `from` or after it; -1 if
    /// nowhere. Leaves the position alone.
    qint64 find(qint32 value, qint64 from);

    /// Fails the stream unless `condition` holds. Returns ok().
    bool require(bool condition);

    template <typename T>
    T read()
    {
        T value{};
        *this >> value;
        return value;
    }

    /// A count of entries that take at least `minEntrySize` bytes each.
    int readCount(int minEntrySize = 4);

    /// Bytes with no length in front.
    QByteArray readRaw(qint64 size);
    /// Copies the next `size` bytes without reading them. False when fewer are left or the stream
    /// has failed.
    bool peek(char* bytes, qint64 size);
    /// Goes past bytes that peek() has found sound.
    void skip(qint64 size);

    /// Whether a coordinate or matrix entry is sound; false for NaN too.
    static bool isCoordinate(double value) { return std::abs(value) <= kMaxCoordinate; }

    /// An integer of the type's own width; an enumerator is stored in 32 bits and may have any
    /// value.
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>>
    RecordReader& operator>>(T& value)
    {
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(read<qint32>());
        else
            readPlain(value);
        return *this;
    }

    template <typename T>
    RecordReader& operator>>(QList<T>& list)
    {
        list.clear();
        for (int left = readCount(1); left > 0 && ok(); --left)
            list.append(read<T>());
        return *this;
    }

    /// Stored as a QList is.
    template <typename T>
    RecordReader& operator>>(QVector<T>& vector)
    {
        vector.clear();
        for (int left = readCount(1); left > 0 && ok(); --left)
            vector.append(read<T>());
        vector.squeeze();
        return *this;
    }

    /// As a QVector is stored, read at once.
    RecordReader& operator>>(QVector<QPointF>& points);
    RecordReader& operator>>(double& value);
    RecordReader& operator>>(QString& text);
    RecordReader& operator>>(QByteArray& bytes);
    RecordReader& operator>>(QColor& color);
    RecordReader& operator>>(QFont& font);
    RecordReader& operator>>(QPointF& point);
    RecordReader& operator>>(QSizeF& size);
    RecordReader& operator>>(QRectF& rect);
    RecordReader& operator>>(QLineF& line);
    /// Stored as a QMatrix.
    RecordReader& operator>>(QTransform& transform);
    RecordReader& operator>>(QPainterPath& path);
    RecordReader& operator>>(StoredPath& path);
    /// A path's record as it is stored, checked as when a QPainterPath is read; none for an empty
    /// path or a failure. Compared with another path's record, it spares unpacking and packing
    /// again.
    QByteArray readPathRecord();
    /// The path of a record that readPathRecord() gave.
    static QPainterPath pathOf(const QByteArray& record);
    /// Stored as a QImage or a QPixmap. It is checked here, but decoded only when it is shown.
    RecordReader& operator>>(StoredPicture& picture);

    /// Held while a record inside a record is read. Fails the stream when they nest too deep.
    class Nesting
    {
    public:
        static constexpr int kMaxDepth = 200;

        explicit Nesting(RecordReader& reader);
        ~Nesting() { --m_reader.m_depth; }
        Q_DISABLE_COPY_MOVE(Nesting)

    private:
        RecordReader& m_reader;
    };

private:
    template <typename T>
    void readPlain(T& value)
    {
        if (ok())
            stream() >> value;
        if (!ok())
            value = T{};
    }

    double readCoordinate();

    qint64 m_end;
    int m_depth = 0;
    /// What a reader of bytes reads; null for a device.
    QByteArray m_bytes;
};

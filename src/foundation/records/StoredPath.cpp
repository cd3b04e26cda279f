#include "foundation/records/StoredPath.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
/// What an empty path stores. Every empty one shares these bytes, as each stroke out of sight
/// holds one.
const QByteArray& emptyRecord()
{
    static const QByteArray record = [] {
        QByteArray bytes;
        RecordWriter(&bytes) << QPainterPath();
        bytes.squeeze();
        return bytes;
    }();
    return record;
}
} // namespace

StoredPath::StoredPath() : m_bytes(emptyRecord()) {}

StoredPath::StoredPath(const QPainterPath& path)
{
    RecordWriter(&m_bytes) << path;
    m_bytes.squeeze();
}

StoredPath StoredPath::fromBytes(const QByteArray& bytes)
{
    StoredPath stored;
    stored.m_bytes = bytes;
    return stored;
}

QRectF StoredPath::controlPointRect() const
{
    // From the stored numbers, as unpacking the whole path would cost more than reading the rest
    // of a stroke.
    const int count = elementCount();
    if (count <= 0 || m_bytes.size() < 4 + qint64(count) * kElementSize)
        return {};
    const char* at = m_bytes.constData() + 4;
    double left = qFromBigEndian<double>(at + 4);
    double top = qFromBigEndian<double>(at + 12);
    double right = left;
    double bottom = top;
    for (int i = 1; i < count; ++i) {
        at += kElementSize;
        const double x = qFromBigEndian<double>(at + 4);
        const double y = qFromBigEndian<double>(at + 12);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPointF StoredPath::pointOf(const QByteArray& record, int index)
{
    const char* element = record.constData() + 4 + index * kElementSize;
    return {qFromBigEndian<double>(element + 4), qFromBigEndian<double>(element + 12)};
}

StoredPath StoredPath::ofBuiltPath(const QPainterPath& path)
{
    StoredPath stored;
    if (path.isEmpty())
        return stored;
    const int count = path.elementCount();
    stored.m_bytes = QByteArray(4 + count * kElementSize + 4 + 4, Qt::Uninitialized);
    char* at = stored.m_bytes.data();
    qToBigEndian<qint32>(count, at);
    at += 4;
    int lastMove = 0;
    for (int i = 0; i < count; ++i, at += kElementSize) {
        const QPainterPath::Element& element = path.elementAt(i);
        if (element.isMoveTo())
            lastMove = i;
        qToBigEndian<qint32>(element.type, at);
        qToBigEndian<double>(element.x, at + 4);
        qToBigEndian<double>(element.y, at + 12);
    }
    qToBigEndian<qint32>(lastMove, at);
    qToBigEndian<qint32>(path.fillRule(), at + 4);
    return stored;
}

bool StoredPath::isStorable(const QPointF& point)
{
    // Far beyond any sound coordinate Qt may leave a point out of a path.
    return RecordReader::isCoordinate(point.x()) && RecordReader::isCoordinate(point.y());
}

void StoredPath::putElement(char* at, int kind, const QPointF& point)
{
    qToBigEndian<qint32>(kind, at);
    qToBigEndian<double>(point.x(), at + 4);
    qToBigEndian<double>(point.y(), at + 12);
}

bool StoredPath::isElementAt(const QByteArray& record, int index, int kind, const QPointF& point)
{
    // A point that Qt might leave out is no match, to be safe.
    if (!isStorable(point) || record.size() < 4 + qint64(index + 1) * kElementSize)
        return false;
    char element[kElementSize];
    putElement(element, kind, point);
    return std::memcmp(record.constData() + 4 + index * kElementSize, element, kElementSize) == 0;
}

StoredPath StoredPath::ofPolylineElements(QByteArray record, int elements)
{
    StoredPath stored;
    if (elements == 1) // a lone start point, which Qt stores as an empty path
        return stored;
    const qint64 end = 4 + qint64(elements) * kElementSize;
    record.resize(int(end + 8));
    qToBigEndian<qint32>(elements, record.data());
    qToBigEndian<qint32>(0, record.data() + end); // the last subpath starts at the first point
    qToBigEndian<qint32>(Qt::OddEvenFill, record.data() + end + 4);
    stored.m_bytes = std::move(record);
    return stored;
}

bool StoredPath::isPolylineEnd(const QByteArray& record, int elements)
{
    if (elements == 1) // a lone start point, which Qt stores as an empty path
        return record == emptyRecord();
    // The count in front, and behind the elements where the last subpath starts and the fill rule.
    char count[4];
    char trailer[8];
    qToBigEndian<qint32>(elements, count);
    qToBigEndian<qint32>(0, trailer);
    qToBigEndian<qint32>(Qt::OddEvenFill, trailer + 4);
    const qint64 end = 4 + qint64(elements) * kElementSize;
    return record.size() == end + 8 && std::memcmp(record.constData(), count, 4) == 0
           && std::memcmp(record.constData() + end, trailer, 8) == 0;
}

int StoredPath::elementCount() const
{
    return m_bytes.size() < 4 ? 0 : qFromBigEndian<qint32>(m_bytes.constData());
}

QPainterPath StoredPath::path() const
{
    return RecordReader(m_bytes).read<QPainterPath>();
}

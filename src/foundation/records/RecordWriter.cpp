/*
 * Encodes the record fields that need a layout of their own; the last three operators pass
 * finished bytes to writeRaw(), which adds no length.
 */
#include "foundation/records/RecordWriter.h"

#include "foundation/records/StoredPath.h"
#include "foundation/records/StoredPicture.h"

#include <QTransform>
#include <QtEndian>

RecordWriter& RecordWriter::operator<<(const QTransform& transform)
{
    return *this << transform.m11() << transform.m12() << transform.m21() << transform.m22()
                 << transform.dx() << transform.dy();
}

RecordWriter& RecordWriter::operator<<(const StoredPicture& picture)
{
    *this << qint32(picture.isNull() ? 0 : 1);
    if (picture.isNull())
        return *this;
    const QByteArray png = picture.png();
    // A picture that isn't null but gives no PNG bytes fails the stream, as a reader would look
    // for a file after the 1.
    if (png.isEmpty())
        fail();
    writeRaw(png);
    return *this;
}

RecordWriter& RecordWriter::operator<<(const StoredPath& path)
{
    writeRaw(path.bytes());
    return *this;
}

RecordWriter& RecordWriter::operator<<(const QVector<QPointF>& points)
{
    constexpr int kPointSize = 2 * sizeof(double);
    // A 32-bit count, then 16 bytes a point: three points take 4 + 3 * 16 = 52 bytes.
    QByteArray bytes(4 + points.size() * kPointSize, Qt::Uninitialized);
    char* at = bytes.data();
    qToBigEndian<quint32>(quint32(points.size()), at);
    at += 4;
    for (const QPointF& point : points) {
        qToBigEndian<double>(point.x(), at);
        qToBigEndian<double>(point.y(), at + sizeof(double));
        at += kPointSize;
    }
    writeRaw(bytes);
    return *this;
}

void RecordWriter::writeRaw(const char* bytes, int size)
{
    stream().writeRawData(bytes, size);
}

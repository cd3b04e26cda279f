#include "foundation/records/RecordWriter.h"

#include "foundation/records/StoredPath.h"
#include "foundation/records/StoredPicture.h"

#include <QTransform>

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

void RecordWriter::writeRaw(const char* bytes, int size)
{
    stream().writeRawData(bytes, size);
}

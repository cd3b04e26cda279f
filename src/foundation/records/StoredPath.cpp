#include "foundation/records/StoredPath.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QtEndian>

StoredPath::StoredPath() : StoredPath(QPainterPath()) {}

StoredPath::StoredPath(const QPainterPath& path) : m_bounds(path.controlPointRect())
{
    RecordWriter(&m_bytes) << path;
    m_bytes.squeeze();
}

StoredPath StoredPath::fromBytes(const QByteArray& bytes)
{
    StoredPath stored;
    stored.m_bytes = bytes;
    stored.m_bounds = stored.path().controlPointRect();
    return stored;
}

int StoredPath::elementCount() const
{
    return m_bytes.size() < 4 ? 0 : qFromBigEndian<qint32>(m_bytes.constData());
}

QPainterPath StoredPath::path() const
{
    return RecordReader(m_bytes).read<QPainterPath>();
}

/*
 * Sets up the stream over a given device or over its own buffer, and keeps its first failure. The
 * constructors for bytes point the stream at the buffer first and open it afterwards.
 */
#include "foundation/records/RecordStream.h"

RecordStream::RecordStream(QIODevice* device) : m_stream(device ? device : &m_buffer)
{
    m_stream.setVersion(QDataStream::Qt_5_3);
}

RecordStream::RecordStream(const QByteArray& bytes) : RecordStream(static_cast<QIODevice*>(nullptr))
{
    m_buffer.setData(bytes);
    // The bytes are at hand already: a buffer of Qt's own in front would only copy them again.
    m_buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

RecordStream::RecordStream(QByteArray* bytes) : RecordStream(static_cast<QIODevice*>(nullptr))
{
    m_buffer.setBuffer(bytes);
    m_buffer.open(QIODevice::WriteOnly | QIODevice::Append);
}

void RecordStream::fail(const QString& reason)
{
    // A later failure must not replace the first one's reason.
    if (!ok())
        return;
    m_reason = reason;
    m_stream.setStatus(device().isWritable() ? QDataStream::WriteFailed
                                             : QDataStream::ReadCorruptData);
}

void RecordStream::restartAt(qint64 position)
{
    // The status is cleared before seeking, since fail() does nothing on a stream that has already
    // failed.
    m_stream.resetStatus();
    m_reason.clear();
    if (!device().seek(position))
        fail();
}

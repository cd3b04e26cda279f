/*
 * Gathers small writes in memory and hands them to the target in large pieces. A refusal by the
 * target is remembered, and later writes then fail at once. The user must call passOn() at the
 * end, since destroying the writer does not pass on the last chunk.
 */
#include "foundation/records/ChunkedWriter.h"

#include "platform/WriteOut.h"

#include <QFileDevice>

ChunkedWriter::ChunkedWriter(QIODevice& target) : m_target(target)
{
    m_chunk.reserve(size_t(kChunkSize));
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ChunkedWriter::passOn()
{
    if (!m_refused && !m_chunk.empty())
        m_refused =
            m_target.write(m_chunk.data(), qint64(m_chunk.size())) != qint64(m_chunk.size());
    m_chunk.clear();
    startWritingOut();
    return !m_refused;
}

void ChunkedWriter::startWritingOut()
{
    // A file's disk then writes while the next chunk is made, and the sync at the end waits less.
    auto* file = qobject_cast<QFileDevice*>(&m_target);
    // flush() hands QFileDevice's own buffer to the system first, so that there is something to
    // write out.
    if (!m_refused && file && file->handle() >= 0 && file->flush())
        platform::startWritingOut(file->handle());
}

qint64 ChunkedWriter::readData(char* /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

qint64 ChunkedWriter::writeData(const char* data, qint64 size)
{
    if (m_refused)
        return -1;
    // With 1,048,570 bytes waiting, a write of 10 would pass the limit of 1,048,576, so the
    // waiting bytes go first.
    if (qint64(m_chunk.size()) + size > kChunkSize && !passOn())
        return -1;
    // The chunk is empty by now, so writing a large block directly keeps the bytes in order.
    if (size >= kChunkSize) {
        m_refused = m_target.write(data, size) != size;
        startWritingOut();
        return m_refused ? -1 : size;
    }
    m_chunk.insert(m_chunk.end(), data, data + size);
    return size;
}

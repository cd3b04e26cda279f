#include "platform/FileInMemory.h"

#include <QFile>

#include <limits>

#include <sys/mman.h>

namespace platform {

FileInMemory::FileInMemory(QFile& file)
{
    const qint64 size = file.size() - file.pos();
    // One byte more tells a file that has grown since it was measured.
    m_room = size + 1;
    void* memory = size > 0 && size < std::numeric_limits<int>::max()
                       ? mmap(nullptr, size_t(m_room), PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        m_whole = file.readAll();
        return;
    }
    m_memory = static_cast<char*>(memory);
    madvise(m_memory, size_t(m_room), MADV_HUGEPAGE); // only a wish: small pages work as well
    for (qint64 read = 0; m_size < m_room; m_size += read) {
        read = file.read(m_memory + m_size, m_room - m_size);
        if (read <= 0)
            break;
    }
    if (m_size == m_room) // it has grown: the rest is read as ever
        m_whole = QByteArray(m_memory, int(m_size)) + file.readAll();
}

FileInMemory::~FileInMemory()
{
    if (m_memory)
        munmap(m_memory, size_t(m_room));
}

QByteArray FileInMemory::bytes() const
{
    if (!m_memory || !m_whole.isNull())
        return m_whole;
    return QByteArray::fromRawData(m_memory, int(m_size));
}

} // namespace platform

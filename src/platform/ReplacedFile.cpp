#include "platform/ReplacedFile.h"

#include <QFile>

#include <fcntl.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {

ReplacedFile::ReplacedFile(const QString& path)
    : m_handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{
}

ReplacedFile::~ReplacedFile()
{
    if (m_handle < 0)
        return;
    const int handle = m_handle;
    try {
        std::thread([handle] { ::close(handle); }).detach();
    } catch (const std::system_error&) {
        ::close(handle); // out of threads: the wait is this thread's after all
    }
}

} // namespace platform

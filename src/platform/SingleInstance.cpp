#include "platform/SingleInstance.h"

#include "platform/PrivateFolder.h"

namespace platform {

SingleInstance::SingleInstance(const QString& name)
{
    const QString folder = privateTempFolder();
    if (folder.isEmpty())
        return;

    // The default age limit stays: it clears the empty lock file that a power cut leaves, and Qt
    // never takes a lock from a holder that is alive.
    m_lock.emplace(folder + '/' + name);
    m_first = m_lock->tryLock() || m_lock->error() != QLockFile::LockFailedError;
}

} // namespace platform

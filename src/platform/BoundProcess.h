#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {

/// A child process that the kernel kills when the thread that started it ends, however it ends.
class BoundProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != m_parentId)
            ::_exit(1);
    }

private:
    const pid_t m_parentId = ::getpid();
};

} // namespace platform

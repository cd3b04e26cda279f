#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {

/// A child process that the kernel signals when the thread that started it ends, however it ends.
class BoundProcess : public QProcess
{
public:
    explicit BoundProcess(int deathSignal = SIGKILL) : m_deathSignal(deathSignal) {}

protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, m_deathSignal);
        if (::getppid() != m_parentId)
            ::_exit(1);
    }

private:
    const int m_deathSignal;
    const pid_t m_parentId = ::getpid();
};

} // namespace platform

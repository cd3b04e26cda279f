#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {

/// A child process that the kernel signals when the thread that started it ends, however it ends.
/// One that leads a process group of its own takes whatever it started with it when it is killed.
class BoundProcess : public QProcess
{
public:
    enum class Group { Shared, Own };

    explicit BoundProcess(int deathSignal = SIGKILL, Group group = Group::Shared)
        : m_deathSignal(deathSignal), m_group(group)
    {
    }

    /// Kills the program and, if it leads a group, what runs in it. Until the program has been
    /// waited for, its id can't name anyone else's group.
    void killAll()
    {
        if (m_group == Group::Own && processId() > 0)
            ::kill(-static_cast<pid_t>(processId()), SIGKILL);
        kill();
    }

protected:
    void setupChildProcess() override
    {
        if (m_group == Group::Own)
            ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, m_deathSignal);
        if (::getppid() != m_parentId)
            ::_exit(1);
    }

private:
    const int m_deathSignal;
    const Group m_group;
    const pid_t m_parentId = ::getpid();
};

} // namespace platform

#include "platform/ChildProcess.h"

#include "platform/Launcher.h"

#include <csignal>
#include <sys/prctl.h>

namespace platform {

ChildProcess::~ChildProcess()
{
    // Whoever listens is being destroyed as well.
    blockSignals(true);
    kill();
    waitForFinished();
}

bool ChildProcess::launch(const QString& program, const QStringList& arguments)
{
    const QString path = findProgram(program);
    if (path.isEmpty())
        return false;
    start(path, arguments);
    return waitForStarted();
}

void ChildProcess::setupChildProcess()
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

} // namespace platform

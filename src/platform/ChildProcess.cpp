#include "platform/ChildProcess.h"

#include "platform/Launcher.h"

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

} // namespace platform

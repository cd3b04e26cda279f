#pragma once

#include "platform/BoundProcess.h"

namespace platform {

/// Another program that never outlives this one, not even after a crash.
class ChildProcess : public BoundProcess
{
public:
    ChildProcess() : BoundProcess(SIGTERM) {}
    ~ChildProcess() override;

    /// Starts the program that findProgram finds under this name. False when it doesn't start.
    bool launch(const QString& program, const QStringList& arguments = {});

    bool isRunning() const { return state() != NotRunning; }
};

} // namespace platform

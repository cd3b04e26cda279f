#pragma once

#include <QProcess>

namespace platform {

/// Another program that never outlives this one, not even after a crash.
class ChildProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~ChildProcess() override;

    /// Starts the program that findProgram finds under this name. False when it doesn't start.
    bool launch(const QString& program, const QStringList& arguments = {});

    bool isRunning() const { return state() != NotRunning; }

protected:
    void setupChildProcess() override;
};

} // namespace platform

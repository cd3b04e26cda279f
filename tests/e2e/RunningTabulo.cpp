/*
 * Starts the program as a child process and steers it through its windows, using xdotool and
 * wmctrl. showsBoard() has to come first, as it finds the window id that close() and askToClose()
 * work with.
 */
#include "e2e/RunningTabulo.h"

#include "e2e/Desktop.h"
#include "e2e/Installation.h"
#include "support/Wait.h"

RunningTabulo::RunningTabulo(const Installation& installation, const QStringList& arguments)
    : RunningTabulo(installation.programFile("tabulo"), arguments, installation.environment(),
                    installation.home())
{
}

RunningTabulo::RunningTabulo(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment, const QString& folder)
{
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(folder);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(program, arguments);
}

RunningTabulo::~RunningTabulo()
{
    // Waiting after the kill makes sure that the process is gone before its folders are removed or
    // another start follows.
    m_process.kill();
    m_process.waitForFinished();
}

bool RunningTabulo::showsBoard(const QColor& color)
{
    const auto findBoard = [this] {
        const QString found =
            desktop::run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                     QString::number(m_process.processId()), "--name", "^Tabulo$"});
        // One id is printed per line; no output converts to 0, which means not found yet.
        return found.section('\n', 0, 0).toULongLong();
    };
    return waitFor([&] {
               if (!m_board)
                   m_board = findBoard();
               return m_board && desktop::activeWindow() == m_board;
           })
           && desktop::shows(color, {960, 20});
}

bool RunningTabulo::askToClose()
{
    close();
    return waitFor([this] {
        // While windows change, none may have the keyboard, and that 0 is not the question.
        const qulonglong active = desktop::activeWindow();
        return active && active != m_board;
    });
}

void RunningTabulo::close()
{
    desktop::run("wmctrl", {"-i", "-c", QString::number(m_board)});
}

bool RunningTabulo::agreeToSaveNewLesson()
{
    desktop::press("Return");
    return waitFor([] { return desktop::activeTitle() == "Save File"; });
}

bool RunningTabulo::exitsCleanly()
{
    // A program that failed to start is not running either; error() tells that case and a crash
    // from a proper end.
    return waitFor([this] { return m_process.state() == QProcess::NotRunning; })
           && m_process.error() == QProcess::UnknownError && m_process.exitCode() == 0;
}

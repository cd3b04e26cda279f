#include "BoardProcess.h"

#include "foundation/Folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <sched.h>

namespace {
/// A network with loopback alone, which multicast may use too. Without one the process stays
/// on the system's loopback.
void enterPrivateNetwork()
{
    if (unshare(CLONE_NEWNET) != 0)
        return;
    for (const char* command : {"link set lo up multicast on", "route add 224.0.0.0/4 dev lo"}) {
        if (QProcess::execute("/bin/ip", QString(command).split(' ')) != 0)
            std::fprintf(stderr, "ip %s failed\n", command);
    }
}
} // namespace

void startBoardProcess()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;

    enterPrivateNetwork();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep what the inputs provoke out of the fuzzer's output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");

    static QTemporaryDir root(QDir::tempPath() + "/tabulo-fuzz-XXXXXX");
    if (!root.isValid()) {
        std::fprintf(stderr, "no temp folder: %s\n", qPrintable(root.errorString()));
        std::abort();
    }
    QDir(root.path()).mkdir("run");
    QFile::setPermissions(root.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath("run")));

    static int argc = 1;
    static char name[] = "tabulo-fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the offscreen platform leaks its screen when it closes, and the inputs
    // may leave the last word to a leak check.
    static const QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application)
    setTempPath(root.filePath("whiteboard/"));
    setConfigPath(root.filePath("config.ini"));
}

QString scratchFileWith(const QByteArray& bytes, const QString& name)
{
    QDir().mkpath(tempPath());
    const QString path = tempPath() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "can't write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

void clearScratch()
{
    QDir(tempPath()).removeRecursively();
}

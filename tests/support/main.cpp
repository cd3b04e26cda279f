#include "foundation/Folders.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

namespace {

/// What CTest takes for "skipped" (SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

/// Points everything that a program keeps per user into `root`.
void usePrivateFolders(const QDir& root)
{
    constexpr std::pair<const char*, const char*> kFolders[] = {
        {"TMPDIR", "tmp"},
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& [variable, name] : kFolders) {
        root.mkdir(name);
        const QString path = root.filePath(name);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
}

int threadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// Qt's threads are detached: its wait for one returns while the thread is still ending. The leak
/// check at exit stops every thread and looks through each, and one that was half gone has made it
/// crash. So the program ends once the number of its threads has stayed the same for a while.
void waitForEndingThreads()
{
    constexpr int kSteadyLooks = 5;
    constexpr int kLookEveryMs = 5;
    constexpr int kLongestWaitMs = 2000;
    QElapsedTimer clock;
    clock.start();
    int last = threadCount();
    for (int steady = 0; steady < kSteadyLooks && clock.elapsed() < kLongestWaitMs;) {
        QThread::msleep(kLookEveryMs);
        const int now = threadCount();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The build lists the tests, and has no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // A short name: the path of a socket below it may have 107 bytes at most.
    const QTemporaryDir root(QDir::tempPath() + "/XXXXXX");
    if (!root.isValid())
        qFatal("No temp folder: %s", qPrintable(root.errorString()));
    usePrivateFolders(root.path());

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    int failed = 0;
    {
        QApplication application(argc, argv);
        setTempPath(root.filePath("whiteboard/"));
        setConfigPath(root.filePath("config.ini"));
        DialogScript::install();
        failed = RUN_ALL_TESTS();
    }
    waitForEndingThreads();
    // A test that the system can't let run says so, and CTest counts it as skipped, not passed.
    if (failed == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return kSkipped;
    return failed;
}

#include "foundation/Folders.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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
    QApplication application(argc, argv);
    setTempPath(root.filePath("whiteboard/"));
    setConfigPath(root.filePath("config.ini"));
    DialogScript::install();
    const int failed = RUN_ALL_TESTS();
    // A test that the system can't let run says so, and CTest counts it as skipped, not passed.
    if (failed == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return kSkipped;
    return failed;
}

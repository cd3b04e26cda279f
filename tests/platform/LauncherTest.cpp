#include "platform/Launcher.h"

#include "support/Wait.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

TEST(LauncherTest, ArgumentsReachTheProgramUntouched)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a b; $(c)");
    ASSERT_TRUE(startProgram("touch.exe", {path}));
    EXPECT_TRUE(waitFor([&] { return QFile::exists(path); }));
}

TEST(LauncherTest, FindsProgramsBesideOursAndReportsWhatIsMissing)
{
    const QFileInfo self(QCoreApplication::applicationFilePath());
    EXPECT_EQ(findProgram(self.fileName() + ".exe"), self.filePath());
    EXPECT_FALSE(startProgram("Missing/touch.exe"));
    EXPECT_FALSE(openPath(self.filePath() + ".missing"));
}

#include "platform/PrivateFolder.h"

#include "OwnTempFolder.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

using PrivateFolderTest = OwnTempFolder;

TEST_F(PrivateFolderTest, IsClosedToOtherUsers)
{
    const QString folder = m_temp.filePath("tabulo-" + QString::number(geteuid()));
    ASSERT_EQ(privateTempFolder(), folder);
    chmod(qPrintable(folder), ACCESSPERMS);

    ASSERT_EQ(privateTempFolder(), folder);
    struct stat status = {};
    stat(qPrintable(folder), &status);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, mode_t(S_IRWXU));
}

TEST_F(PrivateFolderTest, PlantedLinkIsRefusedButKeepsNobodyFromStarting)
{
    const QString folder = privateTempFolder();
    ASSERT_TRUE(QDir().rmdir(folder) && QFile::link(m_temp.path(), folder));

    EXPECT_TRUE(privateTempFolder().isEmpty());
    EXPECT_TRUE(SingleInstance("board").isFirst());
}

TEST_F(PrivateFolderTest, ProgramFilesGoToTheUserWhenTheyCannotLieBesideTheProgram)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    EXPECT_EQ(writableProgramPath("/config.ini"), program.path() + "/config.ini");

    // Not even root can make a folder where a file is.
    const QFileInfo elsewhere(writableProgramPath(program.fileName() + "/config.ini"));
    EXPECT_TRUE(elsewhere.filePath().endsWith("/Tabulo/" + program.fileName() + "/config.ini"));
    EXPECT_TRUE(elsewhere.dir().exists());
}

using SingleInstanceTest = OwnTempFolder;

TEST_F(SingleInstanceTest, SecondCopyYieldsHoweverLongTheFirstHasRun)
{
    {
        const SingleInstance first("board");
        EXPECT_TRUE(first.isFirst());
        QFile lock(privateTempFolder() + "/board");
        ASSERT_TRUE(lock.open(QIODevice::Append));
        lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);

        EXPECT_FALSE(SingleInstance("board").isFirst());
        EXPECT_TRUE(SingleInstance("other").isFirst());
    }
    EXPECT_TRUE(SingleInstance("board").isFirst());
}

TEST_F(SingleInstanceTest, CrashLeavesNoLock)
{
    const pid_t child = fork();
    if (child == 0) {
        const SingleInstance crashing("board");
        _exit(0);
    }
    waitpid(child, nullptr, 0);

    ASSERT_TRUE(QFile::exists(privateTempFolder() + "/board"));
    EXPECT_TRUE(SingleInstance("board").isFirst());
}

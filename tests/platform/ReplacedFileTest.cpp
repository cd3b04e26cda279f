#include "platform/ReplacedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace {

/// The files that this process has open, as the system names them.
QStringList openFiles()
{
    QStringList files;
    const QDir handles("/proc/self/fd");
    for (const QString& handle :
         handles.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        std::array<char, 4096> target{};
        const ssize_t size =
            readlink(qPrintable(handles.filePath(handle)), target.data(), target.size() - 1);
        if (size > 0)
            files << QFile::decodeName(QByteArray(target.data(), int(size)));
    }
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(ReplacedFileTest, HoldsTheOldFileThroughTheRenameAndThenLetsItGo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lesson.iwb");
    const QString gone = path + " (deleted)";
    writeFile(path, "old");
    writeFile(path + ".new", "new");
    {
        const ReplacedFile replaced(path);
        EXPECT_TRUE(replaced.isHeld());
        // As a save puts its new file in the old one's place.
        ASSERT_EQ(std::rename(qPrintable(path + ".new"), qPrintable(path)), 0);
        EXPECT_TRUE(openFiles().contains(gone));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !openFiles().contains(gone); }, 5000));
}

TEST(ReplacedFileTest, HoldsNothingWhereThereIsNoFileYet)
{
    QTemporaryDir folder;
    const QStringList before = openFiles();
    const ReplacedFile replaced(folder.filePath("lesson.iwb"));
    EXPECT_FALSE(replaced.isHeld());
    EXPECT_EQ(openFiles().size(), before.size());
}

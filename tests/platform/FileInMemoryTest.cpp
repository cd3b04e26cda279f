#include "platform/FileInMemory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(FileInMemoryTest, HoldsWhatReadingTheRestOfTheFileGives)
{
    QByteArray large(3 << 20, Qt::Uninitialized);
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 4093);
    struct Case
    {
        const char* name;
        QByteArray contents;
        qint64 readBefore;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"a few bytes", "lesson", 0},
        {"the rest after a header", "lesson", 2},
        {"all read already", "lesson", 6},
        {"several MiB", large, 5},
    };
    QTemporaryDir folder;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QFile file(folder.filePath("lesson.iwb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(test.contents), test.contents.size());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_EQ(file.read(test.readBefore).size(), test.readBefore);

        const FileInMemory whole(file);
        EXPECT_TRUE(whole.bytes() == test.contents.mid(int(test.readBefore)));
        EXPECT_TRUE(file.atEnd());
    }
}

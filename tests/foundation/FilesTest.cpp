/*
 * Checks how file names are split, how files are picked by suffix, and what removing a path leaves
 * behind. Tests that touch the disk build their files in the fixture's temporary folder.
 */
#include "foundation/Files.h"

#include "FolderFixture.h"

using FilesTest = FolderFixture;

TEST_F(FilesTest, NamesAndSuffixes)
{
    EXPECT_EQ(fileNameOf("C:\\a/b\\c.png"), "c.png");
    EXPECT_EQ(fileNameOf("c.png"), "c.png");
    // A path that ends in a separator has no file name.
    EXPECT_EQ(fileNameOf("a\\b/"), "");
    EXPECT_EQ(suffixOf("archive.tar.gz"), ".gz");
    // Without a dot the whole name comes back, not an empty string.
    EXPECT_EQ(suffixOf("README"), "README");
}

TEST_F(FilesTest, PicturesAreKnownByTheirSuffixInAnyCase)
{
    EXPECT_TRUE(isImageFile(write("IMG_1.JPG")));
    EXPECT_FALSE(isImageFile(write("trip.png/notes.txt")));
    // The line above made trip.png a folder, so its suffix alone is not enough.
    EXPECT_FALSE(isImageFile(path("trip.png")));
    EXPECT_FALSE(isImageFile(path("missing.png")));
}

TEST_F(FilesTest, ListsMatchingFilesByName)
{
    // d.dll is a folder: neither it nor the file inside is listed.
    for (const char* name : {"B.DLL", "a.dll", "c.dll.bak", "d.dll/e.dll"})
        write(name);
    EXPECT_EQ(filesWithSuffix(m_folder.path(), ".dll"),
              QStringList({path("a.dll"), path("B.DLL")}));
}

TEST_F(FilesTest, RemovingNeverFollowsLinks)
{
    const QString lesson = write("lessons/monday.iwb");
    write("work/deep/.hidden");
    QFile::link(path("lessons"), path("work/link"));
    QFile::link(path("missing"), path("work/dangling"));

    // The trailing slash leads through the link into the lessons folder, whose file must survive.
    removePath(QFileInfo(path("work/link/")));
    removePath(QFileInfo(path("work/")));
    EXPECT_TRUE(QFile::exists(lesson));
    // rmdir succeeds just on an empty folder, so hidden files and dangling links must be gone too.
    EXPECT_TRUE(QDir().rmdir(path("work"))) << "emptied, and still there";

    removePath(QFileInfo(path("lessons")));
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

#include "e2e/Installation.h"

#include "foundation/Folders.h"

#include <QProcess>

#include <gtest/gtest.h>

// Hard links need the same file system, so the copy lies inside the original, under a hidden name.
Installation::Installation()
    : m_programFolder(appDir() + "/.copy-XXXXXX"), m_userFolder(QDir::tempPath() + "/XXXXXX")
{
    QStringList arguments{"--archive", "--link", "--target-directory", m_programFolder.path()};
    for (const QFileInfo& entry :
         QDir(appDir()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        arguments << entry.filePath();
    EXPECT_EQ(QProcess::execute("cp", arguments), 0);
    QFile::remove(programFile("config.ini"));
    QFile::remove(programFile("Language/Language.ini"));
    QDir().mkdir(home());
}

QProcessEnvironment Installation::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home());
    environment.insert("TMPDIR", m_userFolder.path());
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    // The screen is that much larger, and the board is to be laid out for it.
    if (environment.contains("TABULO_TEST_SCALE"))
        environment.insert("QT_SCALE_FACTOR", environment.value("TABULO_TEST_SCALE"));
    return environment;
}

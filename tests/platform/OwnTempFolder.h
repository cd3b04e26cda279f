#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Gives each test an empty system temp folder.
class OwnTempFolder : public testing::Test
{
protected:
    OwnTempFolder() { qputenv("TMPDIR", QFile::encodeName(m_temp.path())); }
    ~OwnTempFolder() override { qputenv("TMPDIR", m_formerTemp); }

    QByteArray m_formerTemp = QFile::encodeName(QDir::tempPath());
    QTemporaryDir m_temp{QDir::tempPath() + "/XXXXXX"};
};

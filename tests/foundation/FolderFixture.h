/*
 * Gives each test a temporary folder, deleted with its contents when the fixture is destroyed.
 */
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// An empty folder to put a test's files in.
class FolderFixture : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QString write(const QString& name, const QByteArray& content = {}) const
    {
        // Opening a file creates no folders, so the parents come first.
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir m_folder;
};

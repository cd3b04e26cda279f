#pragma once

#include <QFile>

#include <gtest/gtest.h>

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Returns the path.
inline QString fileWith(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
}

/// Whether a library whose path holds `name` is mapped into this program.
inline bool isLibraryLoaded(const char* name)
{
    return contentsOf("/proc/self/maps").contains(name);
}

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

/// What the kernel tells of a process after its name: its state, its parent and so on. Empty once
/// the process is gone.
inline QList<QByteArray> processStatus(qint64 id)
{
    const QByteArray status = contentsOf(QString("/proc/%1/stat").arg(id));
    const int nameEnd = status.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : status.mid(nameEnd + 2).split(' ');
}

/// Whether a library whose path holds `name` is mapped into this program.
inline bool isLibraryLoaded(const char* name)
{
    return contentsOf("/proc/self/maps").contains(name);
}

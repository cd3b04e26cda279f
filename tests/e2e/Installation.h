#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

/// A fresh copy of the program folder and a user who has never started it, so that neither
/// settings nor the single-instance lock pass from one test to another.
class Installation
{
public:
    Installation();

    QString programFile(const QString& name) const { return m_programFolder.filePath(name); }
    /// The user's home folder, from which programs are started.
    QString home() const { return m_userFolder.filePath("home"); }
    QString homeFile(const QString& name) const { return home() + '/' + name; }
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_programFolder;
    QTemporaryDir m_userFolder;
};

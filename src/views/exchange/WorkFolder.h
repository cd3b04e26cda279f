#pragma once

#include <QString>

/// A folder in the user's temp folder that starts empty, and goes when this does.
class WorkFolder
{
public:
    explicit WorkFolder(const QString& name);
    ~WorkFolder();
    Q_DISABLE_COPY_MOVE(WorkFolder)

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

private:
    QString m_path;
};

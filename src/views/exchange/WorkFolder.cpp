/*
 * Makes an empty folder under the private temp folder and removes it on destruction.
 */
#include "views/exchange/WorkFolder.h"

#include "foundation/Files.h"
#include "platform/PrivateFolder.h"

#include <QDir>

WorkFolder::WorkFolder(const QString& name)
{
    const QString temp = platform::privateTempFolder();
    if (temp.isEmpty())
        return;
    const QString path = temp + '/' + name;
    // A folder left under this name would make mkdir() fail. Since m_path is set only on success,
    // the destructor removes nothing otherwise.
    removePath(QFileInfo(path));
    if (QDir().mkdir(path))
        m_path = path;
}

WorkFolder::~WorkFolder()
{
    if (isValid())
        removePath(QFileInfo(m_path));
}

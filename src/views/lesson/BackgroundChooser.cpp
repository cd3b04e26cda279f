/*
 * Runs the open dialog, remembers the folder of the chosen file for the next call, and loads the
 * file as a picture.
 */
#include "views/lesson/BackgroundChooser.h"

#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/FileDialogs.h"

#include <QFileInfo>

BackgroundChooser::BackgroundChooser() : m_folder(appDir() + "/Media/background") {}

StoredPicture BackgroundChooser::ask(QWidget* parent)
{
    const QString path = platform::askOpenPath(parent, uiText(588, "Open File"), m_folder,
                                               "images(*.jpg;*.png;*.bmp;)");
    if (path.isEmpty())
        return {};
    // Remembered before the file is read, so even an unreadable picture moves the starting folder,
    // while cancelling leaves it as it was.
    m_folder = QFileInfo(path).path();
    const StoredPicture picture = StoredPicture::fromFile(path);
    if (picture.isNull())
        showError("Can not read the picture " + path);
    return picture;
}

/*
 * Shows modal boxes through one shared helper, and couples reading a picture with telling the user
 * when that fails.
 */
#include "foundation/widgets/MessageBoxes.h"

#include "foundation/UiText.h"
#include "foundation/records/StoredPicture.h"
#include "platform/Stacking.h"

#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    // Qt would otherwise guess the format and render a text that looks like HTML.
    box.setTextFormat(Qt::PlainText);
    platform::keepInFront(box);
    // This runs a nested event loop, so timers and queued slots still fire before it returns.
    box.exec();
}

} // namespace

void showNotice(const QString& text)
{
    showBox(QMessageBox::NoIcon, "Tabulo", text);
}

void showError(const QString& text)
{
    showBox(QMessageBox::Information, "Error", text);
}

StoredPicture readPictureOrTell(const QString& path)
{
    constexpr int kUnreadablePictureTextId = 641;
    StoredPicture picture = StoredPicture::fromFile(path);
    if (picture.isNull())
        showNotice(uiText(kUnreadablePictureTextId, "This picture can not be read:") + '\n' + path);
    return picture;
}

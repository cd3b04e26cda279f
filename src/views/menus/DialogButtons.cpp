/*
 * Appends two buttons of the same minimum width to a dialog's row and leaves it to the caller to
 * decide what OK does.
 */
#include "views/menus/DialogButtons.h"

#include "foundation/UiText.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QPushButton* addCancelAndOk(QBoxLayout& row, QDialog& dialog)
{
    constexpr int kButtonWidth = 72;
    auto* cancel = new QPushButton(uiText(533, "Cancel"), &dialog);
    auto* ok = new QPushButton(uiText(530, "OK"), &dialog);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    ok->setDefault(true);
    // Takes up the spare width, which pushes both buttons to the row's end.
    row.addStretch();
    for (QPushButton* button : {cancel, ok}) {
        button->setMinimumWidth(kButtonWidth);
        row.addWidget(button);
    }
    return ok;
}

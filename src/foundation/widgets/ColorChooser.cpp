/*
 * Builds a colour dialog on the stack, relabels its buttons and blocks until it is closed.
 */
#include "foundation/widgets/ColorChooser.h"

#include "platform/Stacking.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>

std::optional<QColor> askColor(QWidget* parent, const QColor& initial)
{
    QColorDialog dialog(parent);
    // Qt's own dialog is made of widgets, so its button box can be found below.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(initial);
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        buttons->button(QDialogButtonBox::Ok)->setText("确定");
        buttons->button(QDialogButtonBox::Cancel)->setText("取消");
    }
    platform::keepInFront(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

#include "foundation/widgets/MessageBoxes.h"

#include "platform/Stacking.h"

#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    platform::keepInFront(box);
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

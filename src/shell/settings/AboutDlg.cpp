#include "shell/settings/AboutDlg.h"

#include <QLabel>
#include <QVBoxLayout>

AboutDlg::AboutDlg(QWidget* parent) : BaseDialog(parent)
{
    resize(400, 320);
    auto* name = new QLabel("Tabulo");
    name->setStyleSheet("font-size: 28pt; font-weight: bold;");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addSpacing(40);
    layout->addWidget(name, 0, Qt::AlignCenter);
    layout->addSpacing(15);
    layout->addWidget(new QLabel("Ver:2.0"), 0, Qt::AlignCenter);
}

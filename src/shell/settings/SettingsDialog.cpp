#include "shell/settings/SettingsDialog.h"

#include "foundation/UiText.h"

#include <QBoxLayout>
#include <QPushButton>

SettingsDialog::SettingsDialog(QWidget* parent)
    : BaseDialog(parent), m_layout(new QVBoxLayout(this))
{
    auto* cancelButton = new QPushButton(uiText(533, "Cancel"));
    auto* okButton = new QPushButton(uiText(530, "OK"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &SettingsDialog::clickedOK);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    m_layout->setContentsMargins(40, kTitleHeight + 20, 40, 20);
    m_layout->setSpacing(20);
    m_layout->addLayout(buttons);
    okButton->setDefault(true);
}

void SettingsDialog::addContent(QWidget* widget)
{
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

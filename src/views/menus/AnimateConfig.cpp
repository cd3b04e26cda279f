/*
 * Builds a dialog with a name, proposed by nextAnimateName(), and a list of kinds. The OK button
 * leads to clickedOK(), which accepts only once a kind is chosen; the caller then reads both
 * values from the getters.
 */
#include "views/menus/AnimateConfig.h"

#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/animation/AnimateManager.h"
#include "views/menus/DialogButtons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

AnimateConfig::AnimateConfig(QWidget* parent)
    : BaseDialog(parent), m_name(new QLineEdit(nextAnimateName(), this)),
      m_kind(new QComboBox(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(360, 290);

    // In the order of AnimateType.
    m_kind->addItems({uiText(623, "Select animate type"), uiText(624, "Enter animate"),
                      uiText(625, "Zoom in animate"), uiText(626, "Rotate animate"),
                      uiText(627, "Show animate"), uiText(628, "Hide animate")});

    auto* group = new QGroupBox(uiText(629, "Add animate"));
    auto* fields = new QVBoxLayout(group);
    fields->addWidget(m_name);
    fields->addWidget(m_kind);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->addSpacing(40);
    layout->addWidget(group);
    layout->addSpacing(20);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // The button is connected to clickedOK() and not to accept(), so that the choice is checked
    // before the dialog closes.
    connect(addCancelAndOk(*buttons, *this), &QPushButton::clicked, this,
            &AnimateConfig::clickedOK);
}

QString AnimateConfig::animateName() const
{
    return m_name->text();
}

AnimateType AnimateConfig::animateType() const
{
    // The list position is the enum value: the fourth entry, "Rotate animate", has index 3 and
    // becomes the AnimateType of value 3. Adding or moving an entry means changing the enum alike.
    return static_cast<AnimateType>(m_kind->currentIndex());
}

void AnimateConfig::clickedOK()
{
    // The entry for None is itself the prompt to select a type, so its text serves as the notice,
    // and the dialog stays open.
    if (animateType() == AnimateType::None)
        showNotice(m_kind->currentText());
    else
        accept();
}

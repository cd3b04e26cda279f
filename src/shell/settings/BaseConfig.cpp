#include "shell/settings/BaseConfig.h"

#include "foundation/Folders.h"
#include "foundation/Icons.h"
#include "foundation/UiText.h"
#include "foundation/widgets/ColorChooser.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace {
constexpr auto kLanguageKey = "BaseConfig/Language";
constexpr auto kHotkeyKey = "BaseConfig/Hotkey";
constexpr int kWidestPen = 5;

constexpr struct
{
    BackgroundMode mode;
    int textId;
    const char* text;
} kFillTypes[] = {
    {BackgroundMode::Stretch, 572, "Full Fill"},
    {BackgroundMode::Centre, 573, "Center Fill"},
    {BackgroundMode::Fit, 574, "Adjust Fill"},
};
} // namespace

BaseConfig::BaseConfig(QWidget* parent)
    : SettingsDialog(parent), m_language(new QComboBox),
      m_penColor(new QPushButton(uiText(552, "Color"))), m_penWidth(new QComboBox),
      m_fillType(new QButtonGroup(this)), m_hotkey(new QRadioButton(uiText(598, "Enable Hotkey")))
{
    m_language->addItems(languageList());
    addGroup(uiText(568, "Language Config"), {m_language});
    addPenGroup();
    addFillGroup();
    // The bezel keys work whatever this says, so the dialog doesn't offer to switch them off.
    (new QButtonGroup(this))->addButton(m_hotkey);
    addGroup(uiText(597, "Hotkey Config"), {m_hotkey});
    loadSettings();
}

void BaseConfig::addGroup(const QString& title, const QWidgetList& controls)
{
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(20);
    for (QWidget* control : controls)
        row->addWidget(control);
    addContent(group);
}

void BaseConfig::addPenGroup()
{
    connect(m_penColor, &QPushButton::clicked, this, &BaseConfig::clickedPenColor);
    for (int width = 1; width <= kWidestPen; ++width)
        m_penWidth->addItem(uiText(570, "Pen Width") + ' ' + QString::number(width), width);
    addGroup(uiText(569, "Pen Config"), {m_penColor, m_penWidth});
}

void BaseConfig::addFillGroup()
{
    QWidgetList buttons;
    for (const auto& fill : kFillTypes) {
        auto* button = new QRadioButton(uiText(fill.textId, fill.text));
        m_fillType->addButton(button, int(fill.mode));
        buttons << button;
    }
    addGroup(uiText(571, "Background Fill Config"), buttons);
}

void BaseConfig::loadSettings()
{
    m_defaults = DrawingDefaults::load();
    m_language->setCurrentText(currentLanguage());
    showPenColor();
    m_penWidth->setCurrentIndex(m_penWidth->findData(m_defaults.penWidth));
    if (QAbstractButton* fill = m_fillType->button(int(m_defaults.fillType)))
        fill->setChecked(true);
    const QSettings config(configPath(), QSettings::IniFormat);
    m_hotkey->setChecked(config.value(kHotkeyKey, true).toBool());
}

void BaseConfig::saveSettings()
{
    // A stored value that the dialog has no entry for stays as it is.
    if (m_penWidth->currentIndex() >= 0)
        m_defaults.penWidth = m_penWidth->currentData().toInt();
    if (m_fillType->checkedButton())
        m_defaults.fillType = BackgroundMode(m_fillType->checkedId());
    setLanguage(m_language->currentText());

    QSettings config(configPath(), QSettings::IniFormat);
    config.setValue(kLanguageKey, m_language->currentText());
    m_defaults.store(config);
    config.setValue(kHotkeyKey, m_hotkey->isChecked());
}

void BaseConfig::clickedPenColor()
{
    m_defaults.penColor = askColor(this, Qt::red).value_or(m_defaults.penColor);
    showPenColor();
}

void BaseConfig::showPenColor()
{
    m_penColor->setIcon(colorIcon(m_defaults.penColor, 16, 13));
}

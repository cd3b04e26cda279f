#pragma once

#include "shell/settings/SettingsDialog.h"
#include "views/DrawingDefaults.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

/// The settings dialog: language, default pen, layout of page pictures, and the hot-key flag.
class BaseConfig : public SettingsDialog
{
    Q_OBJECT

public:
    explicit BaseConfig(QWidget* parent = nullptr);

    /// Switches the language and writes the settings file; for whoever ran the dialog to call.
    void saveSettings();

private:
    void addGroup(const QString& title, const QWidgetList& controls);
    void addPenGroup();
    void addFillGroup();
    void loadSettings();
    void clickedPenColor();
    void showPenColor();

    DrawingDefaults m_defaults;
    QComboBox* m_language;
    QPushButton* m_penColor;
    QComboBox* m_penWidth;
    QButtonGroup* m_fillType;
    QRadioButton* m_hotkey;
};

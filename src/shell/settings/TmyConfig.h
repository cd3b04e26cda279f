#pragma once

#include "shell/settings/SettingsDialog.h"

class DropListWidget;
class QListWidgetItem;

/// Lets the teacher choose the functions of a personal tool bar. A press moves a function from one
/// list to the other, and OK stores both in "tmy_config.ini".
class TmyConfig : public SettingsDialog
{
    Q_OBJECT

public:
    explicit TmyConfig(QWidget* parent = nullptr);

protected:
    void clickedOK() override;

private:
    struct Functions
    {
        DropListWidget* list = nullptr;
        /// As stored, with the ids that the catalogue doesn't know.
        QStringList ids;
    };

    DropListWidget* addList(const QString& title, int minimumHeight);
    void loadSettings();
    void saveSettings() const;
    void mousePress(DropListWidget* widget, QListWidgetItem* item);

    Functions m_all;
    Functions m_selected;
};

#pragma once

#include "foundation/widgets/BaseDialog.h"

class QVBoxLayout;

/// A dialog with a column of content above "Cancel" and "OK".
class SettingsDialog : public BaseDialog
{
protected:
    explicit SettingsDialog(QWidget* parent);

    /// Puts the widget below those added before.
    void addContent(QWidget* widget);

    virtual void clickedOK() { accept(); }

private:
    QVBoxLayout* m_layout;
};

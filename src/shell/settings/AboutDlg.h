#pragma once

#include "foundation/widgets/BaseDialog.h"

/// Shows the product's name and version.
class AboutDlg : public BaseDialog
{
    Q_OBJECT

public:
    explicit AboutDlg(QWidget* parent = nullptr);
};

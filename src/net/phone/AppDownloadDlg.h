#pragma once

#include "net/phone/CodeDialog.h"

/// Shows where to get an app for the phone.
class AppDownloadDlg : public CodeDialog
{
    Q_OBJECT

public:
    enum class Kind { PhoneClient = 1, RemoteControl = 2 };

    AppDownloadDlg(Kind kind, QWidget* parent);
};

#pragma once

#include "net/phone/CodeDialog.h"

class MobileServer;

/// Shows the board's address and port as a QR code. New phones are admitted while it is open.
class QRCodeDlg : public CodeDialog
{
    Q_OBJECT

public:
    /// Says so first if the board is on no local network.
    QRCodeDlg(MobileServer& server, QWidget* parent);

    void setVisible(bool visible) override;

private:
    MobileServer& m_server;
};

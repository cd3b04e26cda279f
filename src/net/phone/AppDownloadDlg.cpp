#include "net/phone/AppDownloadDlg.h"

AppDownloadDlg::AppDownloadDlg(Kind kind, QWidget* parent)
    : CodeDialog(QPixmap(kind == Kind::PhoneClient ? ":/UI/Icon/appdownload.png"
                                                   : ":/UI/Icon/qvdownload.png"),
                 "扫描二维码,下载手机客户端", "Scan QR Cord And Download Client", parent)
{
}

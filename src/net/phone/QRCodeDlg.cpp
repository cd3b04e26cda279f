#include "net/phone/QRCodeDlg.h"

#include "foundation/widgets/MessageBoxes.h"
#include "net/phone/LanAddress.h"
#include "net/phone/MobileServer.h"

#include <QPainter>

#include <qrencode.h>

namespace {
constexpr int kModuleSize = 8;
// A scanner needs this many white modules around the code, and the skins are not white.
constexpr int kQuietZone = 4;

QPixmap encodeQrImage(const QString& text)
{
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(text.toUtf8().constData(), 1, QR_ECLEVEL_Q, QR_MODE_8, 0), QRcode_free);
    if (!code)
        return {};
    const int side = (code->width + 2 * kQuietZone) * kModuleSize;
    QPixmap picture(side, side);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(kModuleSize, kModuleSize);
    for (int i = 0; i < code->width * code->width; ++i) {
        if (code->data[i] & 1)
            painter.fillRect(kQuietZone + i % code->width, kQuietZone + i / code->width, 1, 1,
                             Qt::black);
    }
    return picture;
}

QPixmap qrImage(quint16 port)
{
    const QHostAddress address = findLanAddress();
    if (!address.isNull() && port != 0)
        return encodeQrImage(QString("%1,%2").arg(address.toString()).arg(port));
    showNotice("获取局域网ip失败，请检查局域网配置是否正确");
    return {};
}
} // namespace

QRCodeDlg::QRCodeDlg(MobileServer& server, QWidget* parent)
    : CodeDialog(qrImage(server.port()), "打开OrvexClient,扫描二维码连接白板",
                 "Open OrvexClient And Scan QR Cord", parent),
      m_server(server)
{
}

void QRCodeDlg::setVisible(bool visible)
{
    m_server.setAdmitting(visible);
    CodeDialog::setVisible(visible);
}

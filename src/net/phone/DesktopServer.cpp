#include "net/phone/DesktopServer.h"

#include "platform/DesktopCamera.h"

#include <QUdpSocket>

using namespace std::chrono_literals;

namespace {
constexpr int kWidestFullSizePhone = 1600;
constexpr int kJpegQuality = 70;
constexpr auto kFragmentGap = 60ms;
// Without it the stream would take a whole core, and the display, from the pen.
constexpr auto kFrameGap = 30ms;

QByteArray jpegOf(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "JPG", kJpegQuality);
    return buffer.data();
}
} // namespace

DesktopServer::DesktopServer(quint16 boardPort, std::function<void(const QString&)> tell)
    : DatagramThread(40ms), m_boardPort(boardPort), m_tell(std::move(tell))
{
}

void DesktopServer::setPhone(const std::optional<Phone>& phone)
{
    change([&] { m_phone = phone; });
}

QSize DesktopServer::frameSize(const QSize& phoneScreen, const QSize& desktop)
{
    const int divisor = phoneScreen.width() > kWidestFullSizePhone ? 2 : 1;
    const QSize size(phoneScreen.width() / divisor, phoneScreen.height() / divisor);
    return desktop.width() < size.width() ? desktop : size;
}

void DesktopServer::run()
{
    platform::DesktopCamera camera;
    QUdpSocket socket;
    const auto frame = [this](const Fragment& fragment) {
        return datagramOf(MobileMessageType::DesktopFrame, fragment.part, fragment.value,
                          qint32(m_boardPort), fragment.data);
    };

    std::optional<Phone> phone;
    while (waitFor([&] { return (phone = m_phone).has_value(); })) {
        const QImage desktop = camera.grab();
        if (const QString notice = camera.takeNotice(); !notice.isEmpty())
            m_tell(notice);
        if (!desktop.isNull()) {
            const QByteArray jpeg =
                jpegOf(desktop.scaled(frameSize(phone->screen, desktop.size())));
            sendFragmented(socket, jpeg, phone->endpoint, frame, kFragmentGap);
        }
        pause(std::max<std::chrono::milliseconds>(kFrameGap, camera.gap()));
    }
}

#include "net/phone/MobileServer.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/StoredPicture.h"
#include "net/phone/DesktopServer.h"

namespace {
constexpr int kFirstPort = 17878;
constexpr int kLastPort = 65535;
constexpr int kMaxScreenSide = 8192;
constexpr int kMaxPictureSize = 64 * 1024 * 1024;
constexpr int kMaxAdmitted = 1024;

bool isScreenSize(const QSize& size)
{
    return !size.isEmpty() && size.width() <= kMaxScreenSide && size.height() <= kMaxScreenSide;
}
} // namespace

MobileServer::MobileServer(QObject* parent) : QObject(parent), m_picture(kMaxPictureSize)
{
    for (int port = kFirstPort; port <= kLastPort; ++port) {
        if (m_socket.bind(port, QAbstractSocket::DontShareAddress)
            || m_socket.error() != QAbstractSocket::AddressInUseError)
            break;
    }
    listen(m_socket,
           [this](const QHostAddress& sender, RecordReader& in) { receiveDatagram(sender, in); });
}

MobileServer::~MobileServer() = default;

void MobileServer::notifyClose()
{
    if (!m_phone)
        return;
    stopStreaming();
    m_streamer.reset();
    m_socket.writeDatagram(datagramOf(MobileMessageType::Stop), m_phone->endpoint.address,
                           m_phone->endpoint.port);
}

void MobileServer::receiveDatagram(const QHostAddress& sender, RecordReader& in)
{
    const auto type = in.read<MobileMessageType>();
    if (type == MobileMessageType::Connect)
        return receiveConnect(sender, in);
    if (!m_phone || sender != m_phone->endpoint.address)
        return;

    if (type == MobileMessageType::Stop)
        stopStreaming();
    else if (type == MobileMessageType::NextPage)
        emit nextPage();
    else if (type == MobileMessageType::LastPage)
        emit lastPage();
    else if (m_streaming && type == MobileMessageType::Pointer)
        receivePointer(in);
    else if (m_streaming && type == MobileMessageType::Photo)
        receivePicture(in, &MobileServer::receivedImage);
    else if (m_streaming && type == MobileMessageType::VideoFrame)
        receivePicture(in, &MobileServer::receivedVideo);
}

void MobileServer::receiveConnect(const QHostAddress& sender, RecordReader& in)
{
    const Phone phone{{sender, quint16(in.read<qint32>())},
                      QSize{in.read<qint32>(), in.read<qint32>()}};
    if (!in.ok() || !isScreenSize(phone.screen))
        return;
    if (m_admitting && m_admitted.size() < kMaxAdmitted)
        m_admitted.insert(sender);
    if (!m_admitted.contains(sender))
        return;

    if (m_phone && m_phone->endpoint.address != sender)
        m_pointer.release();
    m_phone = phone;
    m_streaming = true;
    if (!m_streamer)
        m_streamer = std::make_unique<DesktopServer>(port(), [this](const QString& text) {
            QMetaObject::invokeMethod(
                this, [this, text] { emit desktopNotice(text); }, Qt::QueuedConnection);
        });
    m_streamer->setPhone(phone);
}

void MobileServer::receivePointer(RecordReader& in)
{
    const auto action = in.read<PointerAction>();
    const QPoint point{in.read<qint32>(), in.read<qint32>()};
    if (in.ok())
        m_pointer.injectPointer(action, point, m_phone->screen);
}

void MobileServer::receivePicture(RecordReader& in, void (MobileServer::*announce)(const QImage&))
{
    Fragment fragment;
    in >> fragment.part >> fragment.value >> fragment.data;
    const std::optional<QByteArray> bytes = in.ok() ? m_picture.add(fragment) : std::nullopt;
    if (const QImage picture = bytes ? StoredPicture::decode(*bytes) : QImage(); !picture.isNull())
        emit(this->*announce)(picture);
}

void MobileServer::stopStreaming()
{
    m_streaming = false;
    m_pointer.release();
    if (m_streamer)
        m_streamer->setPhone(std::nullopt);
}

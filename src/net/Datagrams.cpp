#include "net/Datagrams.h"

#include "foundation/records/RecordReader.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {
// The usual buffer holds four fragments, which a busy board would overflow.
constexpr int kReceiveBufferSize = 4 * 1024 * 1024;

// The rest waits for the next round of the event loop, so a flood can't shut the pen out.
constexpr int kDatagramsAtOnce = 16;

QHostAddress plain(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 number = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(number) : address;
}
} // namespace

void listen(QUdpSocket& socket, const DatagramHandler& handle)
{
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferSize);
    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&socket, handle] {
        for (int i = 0; i < kDatagramsAtOnce && socket.isValid() && socket.hasPendingDatagrams();
             ++i) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            RecordReader in(datagram.data());
            handle(plain(datagram.senderAddress()), in);
        }
    });
}

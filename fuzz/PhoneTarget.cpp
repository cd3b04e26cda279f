// The phone link's datagram handler, with the teacher admitting phones, from its first datagram
// to the board's closing.

#include "DatagramScript.h"
#include "FuzzTarget.h"

#include "foundation/records/RecordReader.h"
#include "net/phone/MobileServer.h"

#include <QImage>

namespace {
const QHostAddress kPhone(QHostAddress::LocalHost);
const QHostAddress kStranger("127.0.0.2");
} // namespace

bool fuzzOne(const QByteArray& input)
{
    MobileServer server;
    server.setAdmitting(true);
    bool heard = false;
    const auto hear = [&heard] { heard = true; };
    QObject::connect(&server, &MobileServer::receivedImage, hear);
    QObject::connect(&server, &MobileServer::receivedVideo, hear);
    QObject::connect(&server, &MobileServer::nextPage, hear);
    QObject::connect(&server, &MobileServer::lastPage, hear);

    for (const ScriptedDatagram& datagram : datagramsIn(input)) {
        RecordReader in(datagram.bytes);
        server.receiveDatagram(datagram.fromPeer ? kPhone : kStranger, in);
    }
    server.notifyClose();
    return heard;
}

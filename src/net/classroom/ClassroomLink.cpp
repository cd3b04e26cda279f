/*
 * Talks to classroom hosts over UDP, with one socket bound to the student port for what comes in
 * and another for what goes out. announced() reports hosts, and join() with one of them sets
 * m_host; from then on that host's datagrams grant or withdraw the floor, carry board records or
 * end the class. The host changes in setHost(), where the floor and the send thread go with the
 * old one.
 */
#include "net/classroom/ClassroomLink.h"

#include "foundation/Ids.h"
#include "foundation/records/RecordReader.h"
#include "net/classroom/SendThread.h"

namespace {
constexpr int kMaxRecordSize = 256 * 1024 * 1024;
}

ClassroomLink::ClassroomLink() : m_transfer(kMaxRecordSize) {}

// Defined here because std::unique_ptr needs the complete SendThread to delete it.
ClassroomLink::~ClassroomLink() = default;

bool ClassroomLink::open()
{
    m_sendSocket.bind(QHostAddress(QHostAddress::AnyIPv4)); // only a bound socket takes options
    m_sendSocket.setSocketOption(QAbstractSocket::MulticastTtlOption, kMulticastTtl);
    if (!m_receiveSocket.bind(QHostAddress::AnyIPv4, kStudentPort, QAbstractSocket::ShareAddress))
        return false;
    listen(m_receiveSocket,
           [this](const QHostAddress& sender, RecordReader& in) { receiveDatagram(sender, in); });
    return true;
}

void ClassroomLink::discover(const QHostAddress& group)
{
    m_sendSocket.writeDatagram(datagramOf(ClassroomMessageType::Discover), group, kHostPort);
}

bool ClassroomLink::join(const ClassroomPeer& classroom, const QString& studentName)
{
    // A group joined once is remembered, as a second joinMulticastGroup() for it on the same
    // socket would fail. A failed check leaves the present host in place.
    const QHostAddress group(classroom.groupAddress);
    if (!m_receiveSocket.isValid() || !group.isMulticast()
        || !(m_groups.contains(group) || m_receiveSocket.joinMulticastGroup(group)))
        return false;
    m_groups.insert(group);
    setHost(classroom.address);
    m_sendSocket.writeDatagram(datagramOf(ClassroomMessageType::Join, studentName), m_host,
                               kHostPort);
    return true;
}

void ClassroomLink::leave()
{
    // setHost() clears m_host, and the farewell still needs the address. The send thread is gone
    // before the Leave goes out.
    const QHostAddress host = m_host;
    setHost({});
    if (!host.isNull())
        m_sendSocket.writeDatagram(datagramOf(ClassroomMessageType::Leave), host, kHostPort);
}

void ClassroomLink::setHost(const QHostAddress& host)
{
    // std::exchange() returns the old host, so joining the same classroom again keeps the floor
    // and the send thread.
    if (std::exchange(m_host, host) == host)
        return;
    // The floor is one host's to give, and what waits to be sent was meant for that host.
    m_canSpeak = false;
    m_sendThread.reset();
}

void ClassroomLink::send(const SendCmdData& item)
{
    // Only a host that is set can grant the floor, so m_host isn't null below.
    if (!m_canSpeak)
        return;
    if (!m_sendThread)
        m_sendThread = std::make_unique<SendThread>(Endpoint{m_host, kHostPort});
    m_sendThread->send(item);
}

void ClassroomLink::receiveDatagram(const QHostAddress& sender, RecordReader& in)
{
    const auto type = in.read<ClassroomMessageType>();
    if (type == ClassroomMessageType::Announce) {
        // Braces evaluate from left to right, so the name is read before the group address;
        // parentheses wouldn't promise that.
        const ClassroomPeer classroom{sender, in.read<QString>(), in.read<QString>()};
        if (in.ok())
            emit announced(classroom);
        return;
    }
    if (m_host.isNull() || sender != m_host)
        return;

    if (type == ClassroomMessageType::BoardData) {
        receiveBoardData(in);
    } else if (type == ClassroomMessageType::MaySpeak
               || type == ClassroomMessageType::MayNotSpeak) {
        m_canSpeak = type == ClassroomMessageType::MaySpeak;
        emit floorChanged(m_canSpeak);
    } else if (type == ClassroomMessageType::Leave) {
        setHost({});
        // listen() checks isValid() before each datagram, so closing the socket from within its
        // handler ends that loop.
        m_receiveSocket.close();
        emit classOver();
    }
}

void ClassroomLink::receiveBoardData(RecordReader& in)
{
    SendCmdData item;
    Fragment fragment;
    in >> fragment.part >> item.type >> item.kind >> fragment.value >> item.id >> fragment.data;
    // The host echoes what this board has sent.
    if (!in.ok() || (item.kind == ClassroomItemKind::New && isRegisteredId(item.id)))
        return;
    // Echoes are turned away before this, so they can't disturb a transfer under way. Type, kind
    // and id are those of the fragment that completes the record.
    if (const std::optional<QByteArray> record = m_transfer.add(fragment)) {
        item.payload = *record;
        emit receiveClassroom(item);
    }
}

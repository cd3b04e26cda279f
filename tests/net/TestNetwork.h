#pragma once

#include <QDataStream>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>

/// The network that these tests run on, so that none of their datagrams leaves the machine: two
/// network namespaces on a veth pair, one for the board and one for its peers. Where the system
/// allows no namespaces, both sides are on loopback addresses.
class TestNetwork
{
public:
    /// The first call moves the calling thread, and those it starts later, into the board's side.
    static TestNetwork& get();

    bool hasNamespaces() const { return m_peerSide >= 0; }
    QHostAddress boardAddress() const;
    /// For peer 0 or 1.
    QHostAddress peerAddress(int peer) const;

    /// A socket on the peers' side. With namespaces it also hears what is sent to `group`.
    std::unique_ptr<QUdpSocket> peerSocket(int peer, quint16 port = 0,
                                           const QHostAddress& group = {}) const;

private:
    TestNetwork();

    int m_peerSide = -1;
    int m_boardSide = -1;
};

/// Written field by field with Qt alone, sharing nothing with the code under test.
template <typename... Fields>
QByteArray fields(const Fields&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

/// Runs the event loop until the socket has a datagram. Not valid if none ever comes.
QNetworkDatagram nextDatagram(QUdpSocket& socket);

/// The datagram cut short, and with its fields replaced by noise.
QList<QByteArray> spoilt(const QByteArray& datagram);

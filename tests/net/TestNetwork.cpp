/*
 * Builds the test network once per process and lends out sockets on its far side. Namespaces
 * belong to threads, so the constructor steps through both sides, sets up each while it stands
 * there, and leaves the calling thread on the board's. peerSocket goes over to the peers' side
 * just while it makes a socket. Without namespaces the same calls work on loopback addresses.
 */
#include "TestNetwork.h"

#include "support/Wait.h"

#include <QNetworkInterface>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <sched.h>
#include <unistd.h>

namespace {
int enterNewNamespace()
{
    // The open descriptor keeps the namespace alive after the thread has left it and lets setns
    // come back. On failure the result is -1.
    return unshare(CLONE_NEWNET) == 0 ? open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC) : -1;
}

void ip(const QStringList& commands)
{
    for (const QString& command : commands)
        EXPECT_EQ(QProcess::execute("/bin/ip", command.split(' ')), 0) << qPrintable(command);
}
} // namespace

TestNetwork& TestNetwork::get()
{
    static TestNetwork network;
    return network;
}

TestNetwork::TestNetwork() : m_peerSide(enterNewNamespace())
{
    if (!hasNamespaces()) {
        const QString reason = qt_error_string(errno);
        // Root may always have one; without it these tests would pass on less than they claim.
        EXPECT_NE(geteuid(), 0u) << "No network namespace for root: " << qPrintable(reason);
        std::cerr << "The network tests run on loopback addresses, as this user may make no network"
                     " namespace ("
                  << qPrintable(reason) << "); what goes to multicast groups is not tested.\n";
        return;
    }
    m_boardSide = enterNewNamespace();
    // An ip process starts in its caller's namespace, so these commands set up the board's side,
    // and those after the next setns the peers'.
    ip({QString("link add board type veth peer name peers netns /proc/%1/fd/%2")
            .arg(getpid())
            .arg(m_peerSide),
        "address add 10.77.0.1/24 dev board", "link set board up", "link set lo up",
        "route add 224.0.0.0/4 dev board"});
    setns(m_peerSide, CLONE_NEWNET);
    ip({"address add 10.77.0.2/24 dev peers", "address add 10.77.0.3/24 dev peers",
        "link set peers up", "route add 224.0.0.0/4 dev peers"});
    setns(m_boardSide, CLONE_NEWNET);
    // The link runs only once both of its ends are up.
    EXPECT_TRUE(waitFor([] {
        return QNetworkInterface::interfaceFromName("board").flags().testFlag(
            QNetworkInterface::IsRunning);
    }));
}

QHostAddress TestNetwork::boardAddress() const
{
    return QHostAddress(hasNamespaces() ? "10.77.0.1" : "127.0.0.1");
}

QHostAddress TestNetwork::peerAddress(int peer) const
{
    return QHostAddress(boardAddress().toIPv4Address() + 1 + peer);
}

std::unique_ptr<QUdpSocket> TestNetwork::peerSocket(int peer, quint16 port,
                                                    const QHostAddress& group) const
{
    if (hasNamespaces())
        setns(m_peerSide, CLONE_NEWNET);
    auto socket = std::make_unique<QUdpSocket>();
    // On Linux a socket bound to a unicast address gets no multicast datagrams, so a group needs
    // the wildcard address.
    const bool hearsGroup = hasNamespaces() && !group.isNull();
    EXPECT_TRUE(socket->bind(hearsGroup ? QHostAddress::AnyIPv4 : peerAddress(peer), port));
    EXPECT_TRUE(!hearsGroup || socket->joinMulticastGroup(group));
    // The socket stays in the namespace it was made in, so the thread can go back at once.
    if (hasNamespaces())
        setns(m_boardSide, CLONE_NEWNET);
    return socket;
}

QNetworkDatagram nextDatagram(QUdpSocket& socket)
{
    return waitFor([&] { return socket.hasPendingDatagrams(); }) ? socket.receiveDatagram()
                                                                 : QNetworkDatagram();
}

QList<QByteArray> spoilt(const QByteArray& datagram)
{
    static std::mt19937 random(1);
    QList<QByteArray> all;
    // Lengths run singly up to 16, then in growing steps: 18, 20 and, after 32, 35. The whole
    // datagram is left out.
    for (int length = 0; length < datagram.size(); length += 1 + length / 16)
        all << datagram.left(length);
    for (int size : {3, 40, 1500, 65000}) {
        QByteArray noise(size, Qt::Uninitialized);
        std::generate(noise.begin(), noise.end(), [] { return char(random()); });
        all << noise << datagram.left(8) + noise;
    }
    return all;
}

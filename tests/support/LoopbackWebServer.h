/*
 * Answers HTTP requests from a table of replies that serve() fills, on a loopback port that the
 * system picks. Each connection gets one reply and is then closed. The work happens in slots, so a
 * test has to let its event loop run.
 */
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

/// Serves a few files over HTTP on the loopback address; anything else is not found.
class LoopbackWebServer
{
public:
    LoopbackWebServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* client = m_server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client,
                             [this, client] { answer(*client); });
        });
    }

    QString address(const QString& path) const
    {
        return QString("http://127.0.0.1:%1").arg(m_server.serverPort()) + path;
    }

    /// Returns the address.
    QString serve(const QString& path, const QByteArray& body, const QByteArray& type = "text/html")
    {
        m_answers.insert(path, "200 OK\r\nContent-Type: " + type + "\r\n\r\n" + body);
        return address(path);
    }

    /// The paths asked for so far.
    QStringList requests() const { return m_requests; }

private:
    void answer(QTcpSocket& client)
    {
        // Peeking leaves the bytes in place, so a request that arrives in pieces is looked at
        // again until the blank line after its headers is there.
        if (!client.peek(client.bytesAvailable()).contains("\r\n\r\n"))
            return;
        // "GET /a.html HTTP/1.1" gives "/a.html"; a line without a space gives an empty path.
        m_requests << client.readAll().split(' ').value(1);
        // No length is sent: the end of the connection marks the end of the body.
        client.write("HTTP/1.0 " + m_answers.value(m_requests.last(), "404 Not Found\r\n\r\n"));
        client.disconnectFromHost();
    }

    QHash<QString, QByteArray> m_answers;
    QStringList m_requests;
    // Declared last, so it is destroyed first, together with its client sockets, whose slots use
    // the two tables.
    QTcpServer m_server;
};

#include "platform/WindowMessages.h"

#include "platform/PrivateFolder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QtEndian>

namespace platform {
namespace {

constexpr int kLengthOffset = sizeof(qint32) + 2 * sizeof(qint64);
constexpr int kHeaderSize = kLengthOffset + sizeof(quint32);
constexpr quint32 kNullDataLength = 0xffffffff;
constexpr int kMaxSenders = 64;
constexpr int kTimeoutMs = 1000;

/// Empty for a title that is no plain file name.
QString socketPath(const QString& title)
{
    const QString folder = privateTempFolder();
    if (folder.isEmpty() || title.contains('/') || title.contains(QChar::Null))
        return {};
    return folder + '/' + title + ".sock";
}

// A handle is a digest of the socket's name, so no path is ever built from what a peer sent.
WindowHandle handleOf(const QString& path)
{
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(path).fileName().toUtf8(), QCryptographicHash::Sha256);
    return WindowHandle(qFromBigEndian<quint64>(digest.constData()) >> 1) | 1;
}

QString socketPathOf(WindowHandle window)
{
    const QString folder = privateTempFolder();
    if (folder.isEmpty())
        return {};
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList({"*.sock"}, QDir::System | QDir::Hidden)) {
        if (handleOf(entry.filePath()) == window)
            return entry.filePath();
    }
    return {};
}

bool connectTo(QLocalSocket& socket, const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isSymLink())
        return false;
    socket.connectToServer(path);
    return socket.waitForConnected(kTimeoutMs);
}

bool isListening(const QString& path)
{
    QLocalSocket probe;
    return connectTo(probe, path);
}

QString uniqueTitle()
{
    return "window-" + QString::number(QRandomGenerator::system()->generate(), 16);
}

} // namespace

MessageWindow::MessageWindow(const QString& title, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    const QString path = socketPath(title.isEmpty() ? uniqueTitle() : title);
    if (path.isEmpty() || isListening(path))
        return;

    QLocalServer::removeServer(path); // left by a crash
    connect(m_server, &QLocalServer::newConnection, this, &MessageWindow::acceptSenders);
    if (m_server->listen(path))
        m_handle = handleOf(path);
}

void MessageWindow::acceptSenders()
{
    while (QLocalSocket* sender = m_server->nextPendingConnection()) {
        // The oldest makes room, so that idle connections can't lock the others out.
        const auto senders = m_server->findChildren<QLocalSocket*>();
        if (senders.size() > kMaxSenders)
            delete senders.first();

        sender->setReadBufferSize(kHeaderSize + WindowMessage::kMaxDataSize);
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] { readMessages(*sender); });
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        // Reading at once keeps the messages of successive connections in order.
        sender->waitForReadyRead(0);
    }
}

void MessageWindow::readMessages(QLocalSocket& sender)
{
    while (sender.bytesAvailable() >= kHeaderSize) {
        auto length = qFromBigEndian<quint32>(sender.peek(kHeaderSize).constData() + kLengthOffset);
        if (length == kNullDataLength)
            length = 0;
        if (length > WindowMessage::kMaxDataSize) {
            sender.abort();
            return;
        }
        if (sender.bytesAvailable() < kHeaderSize + length)
            return;

        WindowMessage message;
        QDataStream in(sender.read(kHeaderSize + length));
        in >> message.number >> message.wParam >> message.lParam >> message.data;
        // Queued, because a receiver may run a dialog or delete this window.
        QMetaObject::invokeMethod(
            this, [this, message] { emit received(message); }, Qt::QueuedConnection);
    }
}

WindowHandle findWindow(const QString& title)
{
    const QString path = socketPath(title);
    return isListening(path) ? handleOf(path) : kNoWindow;
}

bool postMessage(WindowHandle window, const WindowMessage& message)
{
    QLocalSocket socket;
    if (message.data.size() > WindowMessage::kMaxDataSize
        || !connectTo(socket, socketPathOf(window)))
        return false;

    QDataStream out(&socket);
    out << message.number << message.wParam << message.lParam << message.data;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTimeoutMs))
            return false;
    }
    return true;
}

} // namespace platform

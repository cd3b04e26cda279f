#include "platform/WindowMessages.h"

#include "OwnTempFolder.h"
#include "platform/PrivateFolder.h"
#include "support/Wait.h"

#include <QLocalSocket>
#include <QTest>

using namespace platform;

namespace {

// Number 74, wParam 1, lParam -2; the data's length follows.
const QByteArray kHead = QByteArray::fromHex("0000004a 0000000000000001 fffffffffffffffe");

class WindowMessagesTest : public OwnTempFolder
{
protected:
    WindowMessagesTest()
    {
        QObject::connect(&m_window, &MessageWindow::received,
                         [this](const WindowMessage& message) { m_received << message; });
    }

    bool receives(int count)
    {
        return waitFor([&] { return m_received.size() == count; });
    }

    void send(const QByteArray& bytes)
    {
        if (!m_peer.isOpen())
            m_peer.connectToServer(privateTempFolder() + "/Tabulo.sock");
        m_peer.write(bytes);
        m_peer.flush();
        QCoreApplication::processEvents();
    }

    MessageWindow m_window{"Tabulo"};
    QLocalSocket m_peer;
    QVector<WindowMessage> m_received;
};

} // namespace

TEST_F(WindowMessagesTest, RequestIsAnsweredThroughTheHandleItCarries)
{
    MessageWindow asker;
    qint64 answer = 0;
    QObject::connect(&asker, &MessageWindow::received,
                     [&](const WindowMessage& message) { answer = message.wParam; });

    ASSERT_TRUE(
        postMessage(findWindow("Tabulo"), {MessageNumber::InsertAnnotations, 102, asker.handle()}));
    ASSERT_TRUE(receives(1));
    ASSERT_TRUE(postMessage(m_received[0].lParam, {MessageNumber::InsertAnnotations, 103, 1}));
    EXPECT_TRUE(waitFor([&] { return answer == 103; }));
}

TEST_F(WindowMessagesTest, MessagesKeepTheirOrder)
{
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(postMessage(m_window.handle(), {MessageNumber::RemoteCommand, i}));
    ASSERT_TRUE(receives(20));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(m_received[i].wParam, i);
}

TEST_F(WindowMessagesTest, BytesMayArriveSinglyOrTogether)
{
    const QByteArray message = kHead + QByteArray::fromHex("00000002") + "hi";
    for (const char byte : message)
        send(QByteArray(1, byte));
    send(kHead + QByteArray::fromHex("ffffffff") + message);

    ASSERT_TRUE(receives(3));
    EXPECT_EQ(m_received[0].number, MessageNumber::CopyData);
    EXPECT_EQ(m_received[0].wParam, 1);
    EXPECT_EQ(m_received[0].lParam, -2);
    EXPECT_EQ(m_received[0].data, "hi");
    EXPECT_TRUE(m_received[1].data.isEmpty());
    EXPECT_EQ(m_received[2].data, "hi");
}

TEST_F(WindowMessagesTest, HugeMessageCutsOffOnlyItsSender)
{
    send(kHead + QByteArray::fromHex("7fffffff"));
    EXPECT_TRUE(waitFor([&] { return m_peer.state() == QLocalSocket::UnconnectedState; }));

    ASSERT_TRUE(postMessage(m_window.handle(), {MessageNumber::RemoteCommand}));
    ASSERT_TRUE(receives(1));
    EXPECT_EQ(m_received[0].number, MessageNumber::RemoteCommand);
}

TEST_F(WindowMessagesTest, TitleBelongsToTheLivingWindow)
{
    EXPECT_EQ(MessageWindow("Tabulo").handle(), kNoWindow);
    EXPECT_EQ(findWindow("Tabulo"), m_window.handle());

    QFile(privateTempFolder() + "/Crashed.sock").open(QIODevice::WriteOnly);
    EXPECT_EQ(findWindow("Crashed"), kNoWindow);
    const WindowHandle gone = MessageWindow("Crashed").handle();
    EXPECT_NE(gone, kNoWindow);
    EXPECT_FALSE(postMessage(gone, {}));
}

TEST_F(WindowMessagesTest, NothingOutsideThePrivateFolderIsReached)
{
    EXPECT_EQ(MessageWindow("../outside").handle(), kNoWindow);

    const QString inside = privateTempFolder() + "/Tabulo.sock";
    const QString outside = m_temp.filePath("outside.sock");
    ASSERT_TRUE(QDir().rename(inside, outside) && QFile::link(outside, inside));
    EXPECT_EQ(findWindow("../outside"), kNoWindow);
    EXPECT_FALSE(postMessage(m_window.handle(), {}));
}

#pragma once

#include <QByteArray>
#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace platform {

/// Names a MessageWindow in every program of this user. It fits a message's parameter.
using WindowHandle = qint64;
constexpr WindowHandle kNoWindow = 0;

enum class MessageNumber : qint32 {
    None = 0,
    CopyData = 74,
    RecorderCommand = 2127,
    RecorderNotify = 2128,
    InsertAnnotations = 2130,
    RemoteCommand = 3127,
};

/// What one program tells another. The number says what the other fields mean.
struct WindowMessage
{
    static constexpr int kMaxDataSize = 1024 * 1024;

    MessageNumber number = MessageNumber::None;
    qint64 wParam = 0;
    qint64 lParam = 0;
    QByteArray data = {};
};

/// Receives the messages posted to a window title, on the socket "<title>.sock" in the private
/// folder. A sender that breaks the format is cut off.
class MessageWindow : public QObject
{
    Q_OBJECT

public:
    /// With an empty title the window is known by its handle alone.
    explicit MessageWindow(const QString& title = {}, QObject* parent = nullptr);

    /// kNoWindow when it can't listen, as when another window has the title.
    WindowHandle handle() const { return m_handle; }

signals:
    void received(const platform::WindowMessage& message);

private:
    void acceptSenders();
    void readMessages(QLocalSocket& sender);

    QLocalServer* m_server;
    WindowHandle m_handle = kNoWindow;
};

/// The window that listens under this title now, or kNoWindow.
WindowHandle findWindow(const QString& title);

/// Hands the message over without waiting for it to be handled. False when nobody took it.
bool postMessage(WindowHandle window, const WindowMessage& message);

} // namespace platform

Q_DECLARE_METATYPE(platform::WindowMessage)

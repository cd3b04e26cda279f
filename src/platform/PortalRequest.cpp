/*
 * Makes a portal call in two stages over the session bus: the method call, then the Response
 * signal of a request object. call() subscribes, sends, moves the subscription if the portal names
 * another path, and runs a local event loop until response() or a timer ends it. Whatever happens
 * comes back as an Answer. An object serves one call, because m_answered is never cleared.
 */
#include "platform/PortalRequest.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>

#include <atomic>

namespace platform::portal {
namespace {

constexpr char kRequestInterface[] = "org.freedesktop.portal.Request";
// Any other code is taken in response() as a failure of the portal itself.
enum Response : uint { Granted = 0, Cancelled = 1 };

// Tells a portal that is absent or silent from one that lacks the interface and one that refused.
// Of an interface name only the last part is shown: "ScreenCast" for
// org.freedesktop.portal.ScreenCast.
QString missingFor(const QDBusError& error, const QString& interface)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return "the desktop portal (xdg-desktop-portal) doesn't answer";
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return QString("the desktop portal has no %1 for this desktop (a portal back end such "
                       "as xdg-desktop-portal-gtk, -gnome, -kde or -wlr is missing)")
            .arg(interface.section('.', -1));
    default:
        return "the desktop portal refused the call: " + error.message();
    }
}

} // namespace

PortalRequest::PortalRequest(const QString& interface, const QString& method, const QString& task,
                             int limitMs)
    : m_interface(interface), m_method(method), m_task(task), m_limitMs(limitMs)
{
}

QString PortalRequest::newToken()
{
    // Atomic, so that requests made on different threads get different numbers; the first token is
    // tabulo1.
    static std::atomic<int> count = 0;
    return QString("tabulo%1").arg(++count);
}

PortalRequest::Answer PortalRequest::call(const QVariantList& arguments, QVariantMap options)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {{}, "the session has no message bus (D-Bus) to reach the desktop portal"};

    // The answer may come before the call returns, so it is listened for on the path that the
    // portal will choose for it.
    const QString token = newToken();
    options["handle_token"] = token;
    // The bus name ":1.42" becomes "1_42", so with the token tabulo3 the path ends in
    // /request/1_42/tabulo3.
    const QString sender = bus.baseService().mid(1).replace('.', '_');
    listen(QString("%1/request/%2/%3").arg(kObject, sender, token));

    QDBusMessage message = QDBusMessage::createMethodCall(kService, kObject, m_interface, m_method);
    message.setArguments(QVariantList(arguments) << options);
    const QDBusMessage reply = bus.call(message, QDBus::Block, m_limitMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        stopListening();
        return {{}, missingFor(QDBusError(reply), m_interface)};
    }
    // A portal older than handle tokens picks a path of its own.
    const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (path != m_path && !m_answered) {
        stopListening();
        listen(path);
    }

    if (!m_answered) {
        // The limit starts anew here, so call() can take about twice m_limitMs. User input is held
        // back meanwhile, but timers and other events still run.
        QTimer::singleShot(m_limitMs, &m_wait, &QEventLoop::quit);
        m_wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    stopListening();
    if (!m_answered)
        return {{}, QString("the desktop portal took too long to %1").arg(m_task)};
    return m_answer;
}

void PortalRequest::response(uint code, const QVariantMap& results)
{
    m_answered = true;
    if (code == Granted)
        m_answer = {results, {}};
    else if (code == Cancelled)
        m_answer = {{}, QString("the desktop didn't allow to %1").arg(m_task)};
    else
        m_answer = {{}, QString("the desktop portal couldn't %1").arg(m_task)};
    m_wait.quit();
}

bool PortalRequest::listen(const QString& path)
{
    // Kept because stopListening() must name the same path to undo the connection.
    m_path = path;
    return QDBusConnection::sessionBus().connect(kService, path, kRequestInterface, "Response",
                                                 this, SLOT(response(uint, QVariantMap)));
}

void PortalRequest::stopListening()
{
    QDBusConnection::sessionBus().disconnect(kService, m_path, kRequestInterface, "Response", this,
                                             SLOT(response(uint, QVariantMap)));
}

} // namespace platform::portal

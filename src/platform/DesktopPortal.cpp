/*
 * Gets a still picture or a live PipeWire stream of the desktop from the portal on the session
 * bus. Apart from OpenPipeWireRemote, the portal's methods go through a PortalRequest, whose
 * answer holds results or a text of what is missing, which the caller is given.
 * ScreenCast::start() depends on its order: CreateSession, SelectSources, Start,
 * OpenPipeWireRemote, the later ones naming the session that the first opened. The destructor
 * closes that session, so the object must live as long as its stream is read.
 */
#include "platform/DesktopPortal.h"

#include "platform/PortalRequest.h"
#include "platform/PrivateFolder.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QLockFile>
#include <QUrl>

#include <unistd.h>

namespace platform::portal {
namespace {

constexpr char kScreenshot[] = "org.freedesktop.portal.Screenshot";
constexpr char kScreenCast[] = "org.freedesktop.portal.ScreenCast";
// What the portal calls a monitor, and a cursor drawn into the picture.
constexpr uint kMonitorSource = 1;
constexpr uint kEmbeddedCursor = 2;
// A portal asks nothing of a program that isn't sandboxed: an answer comes at once, or never.
constexpr int kAnswerLimitMs = 5000;
constexpr char kChoose[] = "choose the screen to share";

// Reads an array of structures, each a node and its properties. The properties aren't used but
// must be read, since a QDBusArgument is taken strictly in order. A value that is absent or no
// array gives an empty list, which start() reports as no shared screen.
QList<Stream> streamsOf(const QVariant& value)
{
    QList<Stream> streams;
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType)
        return streams;
    argument.beginArray();
    while (!argument.atEnd()) {
        Stream stream;
        QVariantMap properties;
        argument.beginStructure();
        argument >> stream.node >> properties;
        argument.endStructure();
        streams << stream;
    }
    argument.endArray();
    return streams;
}

} // namespace

bool isWaylandSession()
{
    // Either variable is enough, so a session that sets only one of them is still recognised.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
}

QImage screenshot(QString& missing)
{
    // Some back ends write every screenshot to one file: while one of our programs reads it,
    // another one's must wait. The lock lies in the private folder, which all of them share.
    const QString folder = privateTempFolder();
    // Held until the function returns, and so until the file has been read and removed. Without a
    // private folder the screenshot is taken unlocked.
    QLockFile lock(folder + "/desktop-portal.lock");
    if (!folder.isEmpty() && !lock.tryLock(kAnswerLimitMs)) {
        missing = "another screenshot of the desktop did not end";
        return {};
    }
    PortalRequest request(kScreenshot, "Screenshot", "take a screenshot", kAnswerLimitMs);
    const PortalRequest::Answer answer =
        request.call({QString()}, {{"interactive", false}, {"modal", false}});
    if (!answer.missing.isEmpty()) {
        missing = answer.missing;
        return {};
    }
    const QString file = QUrl(answer.results.value("uri").toString()).toLocalFile();
    QImage picture(file);
    // The pixels are in memory by now. The file goes even when it couldn't be read, or failed
    // screenshots would pile up.
    QFile::remove(file);
    if (picture.isNull())
        missing = QString("the desktop portal's picture \"%1\" can't be read").arg(file);
    return picture;
}

ScreenCast::~ScreenCast()
{
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(PortalRequest::kService, m_session,
                                       "org.freedesktop.portal.Session", "Close"),
        QDBus::NoBlock);
}

bool ScreenCast::start(Stream& stream, QString& missing)
{
    PortalRequest create(kScreenCast, "CreateSession", "open a screen-sharing session",
                         kAnswerLimitMs);
    const auto created = create.call({}, {{"session_handle_token", PortalRequest::newToken()}});
    // Stored before the checks, so that the destructor closes the session even when a later step
    // fails. It holds one handle: one start for each object.
    m_session = created.results.value("session_handle").toString();
    if (!created.missing.isEmpty() || m_session.isEmpty()) {
        missing = created.missing.isEmpty() ? "the desktop portal opened no screen sharing"
                                            : created.missing;
        return false;
    }
    const QVariant session = QVariant::fromValue(QDBusObjectPath(m_session));

    // A failure here isn't reported yet: the call without a cursor mode follows, and its answer
    // alone counts.
    PortalRequest select(kScreenCast, "SelectSources", kChoose, kAnswerLimitMs);
    const auto selected = select.call(
        {session},
        {{"types", kMonitorSource}, {"multiple", false}, {"cursor_mode", kEmbeddedCursor}});
    // An older portal knows no cursor mode, and refuses the whole call for it.
    const auto chosen =
        selected.missing.isEmpty()
            ? selected
            : PortalRequest(kScreenCast, "SelectSources", kChoose, kAnswerLimitMs)
                  .call({session}, {{"types", kMonitorSource}, {"multiple", false}});
    if (!chosen.missing.isEmpty()) {
        missing = chosen.missing;
        return false;
    }

    PortalRequest begin(kScreenCast, "Start", "start sharing the screen", kAnswerLimitMs);
    const auto started = begin.call({session, QString()}, {});
    const QList<Stream> streams = streamsOf(started.results.value("streams"));
    if (!started.missing.isEmpty() || streams.isEmpty()) {
        missing =
            started.missing.isEmpty() ? "the desktop portal shared no screen" : started.missing;
        return false;
    }

    // This method gives the descriptor in its own reply, hence the direct call on the bus.
    QDBusMessage open = QDBusMessage::createMethodCall(
        PortalRequest::kService, PortalRequest::kObject, kScreenCast, "OpenPipeWireRemote");
    open << session << QVariantMap();
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(open, QDBus::Block, kAnswerLimitMs);
    const auto fd = reply.arguments().value(0).value<QDBusUnixFileDescriptor>();
    if (reply.type() != QDBusMessage::ReplyMessage || !fd.isValid()) {
        missing = "the desktop portal gave no PipeWire connection: " + reply.errorMessage();
        return false;
    }
    stream = streams.first();
    // The QDBusUnixFileDescriptor closes its descriptor when its last copy goes, so the caller
    // gets a duplicate to keep.
    stream.pipeWireFd = ::dup(fd.fileDescriptor());
    return stream.pipeWireFd >= 0;
}

} // namespace platform::portal

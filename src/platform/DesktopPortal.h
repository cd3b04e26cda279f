#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

namespace platform {

/// The desktop portal of the session bus, which takes pictures of the desktop where the X server
/// can't. Its calls wait for the portal's answer, within a time limit, on the thread that makes
/// them; no user input is handled meanwhile.
namespace portal {

/// Whether the desktop is a Wayland compositor's, which an X client can't photograph.
bool isWaylandSession();

/// A still picture of every screen; null when there is none, and then `missing` says why.
QImage screenshot(QString& missing);

/// What the ScreenCast portal gave for the desktop's live picture.
struct Stream
{
    int pipeWireFd = -1; ///< the caller's to close
    quint32 node = 0;
};

/// A screen-sharing session, open from a successful `start` until the object goes.
class ScreenCast
{
public:
    ScreenCast() = default;
    ~ScreenCast();
    Q_DISABLE_COPY_MOVE(ScreenCast)

    /// Asks for the whole desktop, without a chooser. False when the portal can't, and then
    /// `missing` says why.
    bool start(Stream& stream, QString& missing);

private:
    QString m_session;
};

} // namespace portal
} // namespace platform

#pragma once

#include <QImage>
#include <QString>

#include <chrono>
#include <memory>

struct xcb_connection_t;

namespace platform {

class PipeWireFrames;
namespace portal {
class ScreenCast;
}

/// Takes the pictures of a live view of the desktop over connections of its own, so that any one
/// thread may use it and the GUI thread never waits for it. On X11 they come from the X server.
/// In a Wayland session, or where the X server shows a black desktop, they come from the desktop
/// portal's screen sharing; where that can't start, from its screenshots, fewer a second.
class DesktopCamera
{
public:
    DesktopCamera();
    ~DesktopCamera();
    Q_DISABLE_COPY_MOVE(DesktopCamera)

    /// Null when no picture can be had.
    QImage grab();

    /// At least this long between two pictures: a screenshot costs the compositor a whole
    /// picture, and a picture that can't be had is not asked for again at once.
    std::chrono::milliseconds gap() const;

    /// What the teacher should know, once: that the pictures come from screenshots, or what is
    /// missing for any. Empty when there is nothing, or it has been taken.
    QString takeNotice();

private:
    enum class Road { Undecided, X11, Stream, Stills };

    QImage chooseRoad();
    /// The first picture of the portal's road.
    QImage startPortal();
    /// Live pictures from portal screenshots from now on; the teacher is told `notice` once.
    QImage turnToStills(const QString& notice);
    QImage grabStill();
    QImage grabX11();

    int m_screen = 0;
    xcb_connection_t* m_connection;
    Road m_road = Road::Undecided;
    std::unique_ptr<portal::ScreenCast> m_cast;
    std::unique_ptr<PipeWireFrames> m_frames;
    QString m_notice;
    bool m_noticeTaken = false;
    bool m_failing = false;
};

} // namespace platform

#pragma once

#include <QImage>

struct xcb_connection_t;

namespace platform {

/// Takes pictures of the desktop over a connection of its own, so that any one thread may use it
/// and the GUI thread never waits for it.
class DesktopCamera
{
public:
    DesktopCamera();
    ~DesktopCamera();
    Q_DISABLE_COPY_MOVE(DesktopCamera)

    /// Null when there is no display, or its pixels aren't of 32 bits.
    QImage grab();

private:
    int m_screen = 0;
    xcb_connection_t* m_connection;
};

} // namespace platform

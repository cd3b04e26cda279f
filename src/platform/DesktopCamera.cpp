/*
 * Supplies pictures of the desktop, one for each grab(), from the X server's root window, the
 * portal's PipeWire stream or the portal's screenshots. The first grab() tries them and settles
 * m_road; later ones go straight there, and a stream that ends later gives way to screenshots for
 * good. gap() and takeNotice() answer from the state the last grab() left, so they are asked after
 * it. Nothing here is locked, so calls must not overlap.
 */
#include "platform/DesktopCamera.h"

#include "platform/DesktopPortal.h"
#include "platform/PipeWireFrames.h"
#include "platform/PortalPictures.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace std::chrono_literals;

namespace platform {
namespace {

// A stream that is up sends its first picture at once.
constexpr int kFirstFrameLimitMs = 3000;
constexpr int kFrameLimitMs = 1000;
constexpr auto kStillGap = 250ms;
constexpr auto kFailureGap = 1000ms;

template <typename Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

} // namespace

// m_screen is declared before m_connection, so its initialiser runs first and doesn't wipe the
// number that xcb_connect writes. The connection is null only in a Wayland session: a failed
// xcb_connect still gives an object, which grabX11() tests.
DesktopCamera::DesktopCamera()
    : m_connection(portal::isWaylandSession() ? nullptr : xcb_connect(nullptr, &m_screen))
{
}

DesktopCamera::~DesktopCamera()
{
    m_frames.reset();
    m_cast.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

QImage DesktopCamera::grab()
{
    switch (m_road) {
    case Road::Undecided:
        return chooseRoad();
    case Road::X11:
        return grabX11();
    case Road::Stream:
        break;
    case Road::Stills:
        return grabStill();
    }
    QString missing;
    if (QImage picture = m_frames->next(kFrameLimitMs, missing); !picture.isNull())
        return picture;
    // A stream that has ended gives way to screenshots.
    return turnToStills(QString("The desktop's live picture stopped (%1). It comes from "
                                "screenshots now, a few each second.")
                            .arg(missing));
}

// Leaves m_road decided in every case, even when no picture came: then it is Stills, and the next
// grab() asks for a screenshot again.
QImage DesktopCamera::chooseRoad()
{
    const QImage root = m_connection ? grabX11() : QImage();
    if (!root.isNull() && !isAllBlack(root)) {
        m_road = Road::X11;
        return root;
    }
    const QImage picture = startPortal();
    if (picture.isNull() && !root.isNull()) {
        // Without a portal, black is what the X server shows.
        m_road = Road::X11;
        // The screenshot that failed in startPortal() set these. Left standing, they would hold
        // the X11 pictures to one a second and report a failure that no longer matters.
        m_failing = false;
        m_notice.clear();
        return root;
    }
    return picture;
}

std::chrono::milliseconds DesktopCamera::gap() const
{
    if (m_failing)
        return kFailureGap;
    return m_road == Road::Stills ? kStillGap : 0ms;
}

QString DesktopCamera::takeNotice()
{
    if (m_noticeTaken || m_notice.isEmpty())
        return {};
    m_noticeTaken = true;
    return m_notice;
}

QImage DesktopCamera::startPortal()
{
    QString missing;
    portal::Stream stream;
    m_cast = std::make_unique<portal::ScreenCast>();
    if (m_cast->start(stream, missing)) {
        m_frames = std::make_unique<PipeWireFrames>(stream.pipeWireFd, stream.node);
        QString noFrame;
        if (QImage first = m_frames->next(kFirstFrameLimitMs, noFrame); !first.isNull()) {
            m_road = Road::Stream;
            return first;
        }
        missing = noFrame;
    }
    return turnToStills(
        QString("The desktop's live picture comes from screenshots, a few each second: %1.")
            .arg(missing));
}

QImage DesktopCamera::turnToStills(const QString& notice)
{
    m_frames.reset();
    m_cast.reset();
    m_road = Road::Stills;
    // Set before grabStill(), which replaces it if the first screenshot fails as well.
    m_notice = notice;
    m_noticeTaken = false;
    return grabStill();
}

QImage DesktopCamera::grabStill()
{
    QString missing;
    QImage picture = portal::screenshot(missing);
    const bool failed = picture.isNull();
    // Only the step from working to failing writes this notice, so ten failures in a row are told
    // once. A recovery clears it.
    if (failed && !m_failing)
        m_notice = "The desktop can't be shown: " + missing + '.';
    if (failed != m_failing)
        m_noticeTaken = false;
    if (!failed && m_failing)
        m_notice.clear();
    m_failing = failed;
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage DesktopCamera::grabX11()
{
    if (xcb_connection_has_error(m_connection))
        return {};
    // The iterator starts at screen 0. A display named ":0.1" gives m_screen 1, hence one step.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < m_screen; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const auto geometry =
        owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, root), nullptr));
    if (!geometry)
        return {};

    // In bands, since the display serves nobody else, the pen included, during one request.
    constexpr int kBandHeight = 64;
    QImage picture(geometry->width, geometry->height, QImage::Format_RGB32);
    for (int top = 0; top < picture.height(); top += kBandHeight) {
        const int height = std::min(kBandHeight, picture.height() - top);
        const auto request = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, top,
                                           picture.width(), height, ~0U);
        const auto band = owned(xcb_get_image_reply(m_connection, request, nullptr));
        // A band of 64 rows, 1920 pixels wide, takes 64 * 7680 = 491520 bytes. A server that lays
        // out its pixels in another size sends another length, which the copy below couldn't take.
        const int size = height * picture.bytesPerLine();
        if (!band || xcb_get_image_data_length(band.get()) != size)
            return {};
        std::memcpy(picture.scanLine(top), xcb_get_image_data(band.get()), size);
    }
    return picture;
}

} // namespace platform

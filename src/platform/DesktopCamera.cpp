#include "platform/DesktopCamera.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

template <typename Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

} // namespace

DesktopCamera::DesktopCamera() : m_connection(xcb_connect(nullptr, &m_screen)) {}

DesktopCamera::~DesktopCamera()
{
    xcb_disconnect(m_connection);
}

QImage DesktopCamera::grab()
{
    if (xcb_connection_has_error(m_connection))
        return {};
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
        const int size = height * picture.bytesPerLine();
        if (!band || xcb_get_image_data_length(band.get()) != size)
            return {};
        std::memcpy(picture.scanLine(top), xcb_get_image_data(band.get()), size);
    }
    return picture;
}

} // namespace platform

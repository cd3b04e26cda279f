#include "platform/FrontBuffer.h"

#include "platform/DesktopPortal.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QRegion>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cmath>
#include <memory>
#include <vector>

namespace platform {
namespace {

template <typename Reply>
std::unique_ptr<Reply, decltype(&free)> owned(Reply* reply)
{
    return {reply, &free};
}

/// What of `within` no other widget of its window paints over, in the widget's points. A widget
/// paints over its parent, and over the siblings before it in their parent's list, within its
/// mask if it has one.
QRegion uncoveredArea(const QWidget& widget, const QRect& within)
{
    QRegion area = within & widget.rect();
    const auto subtract = [&area](const QObject* object, const QPoint& offset) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other->isWindow() || !other->isVisible())
            return;
        const QRegion mask = other->mask();
        area -= (mask.isEmpty() ? QRegion(other->rect()) : mask & other->rect())
                    .translated(other->pos() + offset);
    };
    for (const QObject* child : widget.children())
        subtract(child, {});
    QPoint offset; // from the points of the ancestor in hand to the widget's
    for (const QWidget* covered = &widget; !covered->isWindow();
         covered = covered->parentWidget()) {
        offset -= covered->pos();
        const QWidget& parent = *covered->parentWidget();
        area &= parent.rect().translated(offset);
        const QObjectList& siblings = parent.children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(covered)) + 1; i < siblings.size(); ++i)
            subtract(siblings.at(i), offset);
    }
    return area;
}

/// The pixels that lie wholly inside `area`, of `ratio` pixels to a point.
QRegion pixelsInside(const QRegion& area, double ratio)
{
    QRegion pixels;
    for (const QRect& rect : area) {
        const QPoint topLeft(int(std::ceil(rect.x() * ratio)), int(std::ceil(rect.y() * ratio)));
        const QPoint end(int(std::floor((rect.x() + rect.width()) * ratio)),
                         int(std::floor((rect.y() + rect.height()) * ratio)));
        pixels += QRect(topLeft, end - QPoint(1, 1));
    }
    return pixels;
}

/// The opaque pixels of a premultiplied picture, by runs along its rows.
QRegion opaquePixels(const QImage& picture)
{
    QRegion opaque;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            const int start = x;
            while (x < picture.width() && qAlpha(row[x]) == 255)
                ++x;
            if (x > start)
                opaque += QRect(start, y, x - start, 1);
            while (x < picture.width() && qAlpha(row[x]) != 255)
                ++x;
        }
    }
    return opaque;
}

/// The depth of the window when it takes a QImage's 32-bit pixels as they are, else 0. The X
/// server is asked only when the window is another than last time.
uint8_t depthTakingImagePixels(xcb_connection_t* connection, xcb_window_t window)
{
    static xcb_window_t known = XCB_NONE;
    static uint8_t knownDepth = 0;
    if (window == known)
        return knownDepth;
    known = window;
    knownDepth = 0;

    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                               ? XCB_IMAGE_ORDER_LSB_FIRST
                               : XCB_IMAGE_ORDER_MSB_FIRST;
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    if (!geometry || !attributes || setup->image_byte_order != hostOrder)
        return 0;

    bool fourBytes = false;
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i) {
        if (formats[i].depth == geometry->depth)
            fourBytes = formats[i].bits_per_pixel == 32 && formats[i].scanline_pad == 32;
    }
    for (auto screens = xcb_setup_roots_iterator(setup); fourBytes && screens.rem;
         xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t& visual = *visuals.data;
                if (visual.visual_id == attributes->visual && visual.red_mask == 0xff0000
                    && visual.green_mask == 0xff00 && visual.blue_mask == 0xff)
                    knownDepth = geometry->depth;
            }
        }
    }
    return knownDepth;
}

/// Puts `pixels` onto the window with their top left corner at `at`, only within `clip`. False
/// when they are too many for one request.
bool putClipped(xcb_connection_t* connection, xcb_window_t window, uint8_t depth,
                const QImage& pixels, const QPoint& at, const QRegion& clip)
{
    const auto length = uint32_t(pixels.sizeInBytes());
    // The request's head is 24 bytes; the limit counts 4-byte units.
    if (length + 24 > uint64_t(xcb_get_maximum_request_length(connection)) * 4)
        return false;
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : clip)
        rectangles.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                              uint16_t(rect.height())});
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, window, 0, nullptr);
    xcb_set_clip_rectangles(connection, XCB_CLIP_ORDERING_UNSORTED, context, 0, 0,
                            uint32_t(rectangles.size()), rectangles.data());
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, context, uint16_t(pixels.width()),
                  uint16_t(pixels.height()), int16_t(at.x()), int16_t(at.y()), 0, depth, length,
                  pixels.constBits());
    xcb_free_gc(connection, context);
    xcb_flush(connection);
    return true;
}

} // namespace

bool putAheadOfPaint(QWidget& widget, const QImage& pixels, const QPoint& at)
{
    // A Wayland compositor shows the board's X11 window from buffers of its own: a photo of a
    // screen that it scaled was seen to hold the pixels put ahead and not the paint that followed
    // them. There the paint alone shows the ink.
    if (!QX11Info::isPlatformX11() || portal::isWaylandSession())
        return false;
    // An OpenGL widget's pixels are its own drawing's, not the widget paint's.
    const QWindow* window = widget.window()->windowHandle();
    if (!window || window->surfaceType() == QSurface::OpenGLSurface
        || qobject_cast<const QOpenGLWidget*>(&widget) || !widget.isVisible()
        || !widget.updatesEnabled())
        return false;
    // The widget that has the X11 window, and where the widget lies in it.
    const QWidget* host = &widget;
    QPoint offset;
    for (; host && !host->internalWinId(); host = host->parentWidget())
        offset += host->pos();
    if (!host)
        return false;
    const double ratio = widget.devicePixelRatioF();
    const QPointF shift = QPointF(offset) * ratio;
    if (shift != QPointF(shift.toPoint()))
        return false;

    xcb_connection_t* connection = QX11Info::connection();
    const auto drawable = xcb_window_t(host->internalWinId());
    const uint8_t depth = depthTakingImagePixels(connection, drawable);
    if (depth == 0)
        return false;

    const QImage premultiplied = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect points = QRectF(QPointF(at) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
    const QRegion shown = (opaquePixels(premultiplied).translated(at)
                           & pixelsInside(uncoveredArea(widget, points), ratio))
                              .translated(shift.toPoint());
    const QRect bounds = shown.boundingRect();
    return shown.isEmpty()
           || putClipped(connection, drawable, depth,
                         premultiplied.copy(bounds.translated(-at - shift.toPoint())),
                         bounds.topLeft(), shown);
}

} // namespace platform

#include "platform/FrontBuffer.h"

#include "platform/DesktopPortal.h"

#include <QCoreApplication>
#include <QImage>
#include <QOpenGLWidget>
#include <QPointer>
#include <QRegion>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <algorithm>
#include <climits>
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
        if (!object->isWidgetType())
            return;
        const auto* other = static_cast<const QWidget*>(object);
        if (other->isWindow() || !other->isVisible())
            return;
        // Most widgets lie far from the pen: a glance at their rectangles spares the regions.
        const QPoint place = other->pos() + offset;
        const QRect bounds = area.boundingRect().translated(-place);
        if (!other->rect().intersects(bounds))
            return;
        const QRegion mask = other->mask();
        if (mask.isEmpty())
            area -= other->rect().translated(place);
        else if (mask.boundingRect().intersects(bounds))
            area -= (mask & other->rect()).translated(place);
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
    if (ratio == 1)
        return area;
    QRegion pixels;
    for (const QRect& rect : area) {
        const QPoint topLeft(int(std::ceil(rect.x() * ratio)), int(std::ceil(rect.y() * ratio)));
        const QPoint end(int(std::floor((rect.x() + rect.width()) * ratio)),
                         int(std::floor((rect.y() + rect.height()) * ratio)));
        pixels += QRect(topLeft, end - QPoint(1, 1));
    }
    return pixels;
}

/// The clip of the opaque pixels of a premultiplied picture that lie in `allowed`, both in the
/// widget's pixels with the picture's top left corner at `at`, in the pixels of a window in which
/// the widget lies at `shift`: runs along the rows, a row that repeats the runs of the one above
/// growing those downwards. The rectangles come banded by rows, and in each band from left to
/// right, as the X server takes them without sorting.
std::vector<xcb_rectangle_t> opaqueClip(const QImage& picture, const QRegion& allowed,
                                        const QPoint& at, const QPoint& shift)
{
    const auto sameRun = [](const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
        return a.x == b.x && a.width == b.width;
    };
    std::vector<xcb_rectangle_t> clip;
    size_t above = 0; // where the rectangles that the row above ends begin
    size_t aboveEnd = 0;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const size_t start = clip.size();
        for (const QRect& rect : allowed) {
            if (y + at.y() < rect.top() || y + at.y() > rect.bottom())
                continue;
            const int end = std::min(rect.x() + rect.width() - at.x(), width);
            for (int x = std::max(rect.x() - at.x(), 0); x < end;) {
                while (x < end && qAlpha(row[x]) != 255)
                    ++x;
                const int first = x;
                while (x < end && qAlpha(row[x]) == 255)
                    ++x;
                if (x > first)
                    clip.push_back({int16_t(first + at.x() + shift.x()),
                                    int16_t(y + at.y() + shift.y()), uint16_t(x - first), 1});
            }
        }
        const size_t runs = clip.size() - start;
        if (runs > 0 && runs == aboveEnd - above
            && std::equal(clip.begin() + long(start), clip.end(), clip.begin() + long(above),
                          sameRun)) {
            for (size_t i = above; i < aboveEnd; ++i)
                ++clip[i].height;
            clip.resize(start);
        } else {
            above = start;
            aboveEnd = clip.size();
        }
    }
    return clip;
}

/// The depth of the window when it takes a QImage's 32-bit pixels as they are, else 0.
uint8_t depthTakingImagePixels(xcb_connection_t* connection, xcb_window_t window)
{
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

    uint8_t depth = 0;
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
                    depth = geometry->depth;
            }
        }
    }
    return depth;
}

/// What is asked of the X server once: for the application, whether what is put onto its windows
/// shows; for the window last put onto, how it takes pixels and a graphics context for it.
struct Target
{
    QPointer<QCoreApplication> application;
    xcb_connection_t* connection = nullptr; ///< none where what is put would not show
    xcb_window_t window = XCB_NONE;
    uint8_t depth = 0; ///< see depthTakingImagePixels()
    xcb_gcontext_t context = XCB_NONE;
};

/// The target of the running application.
Target& currentTarget()
{
    static Target target;
    if (target.application != QCoreApplication::instance()) {
        target = Target();
        target.application = QCoreApplication::instance();
        // A Wayland compositor shows the board's X11 window from buffers of its own: a photo of
        // a screen that it scaled was seen to hold the pixels put ahead and not the paint that
        // followed them. There the paint alone shows the ink.
        if (QX11Info::isPlatformX11() && !portal::isWaylandSession())
            target.connection = QX11Info::connection();
    }
    return target;
}

/// Has `target` put onto `window`, asking the X server only when that is another window than
/// last time.
void aim(Target& target, xcb_window_t window)
{
    if (target.window == window)
        return;
    if (target.context != XCB_NONE)
        xcb_free_gc(target.connection, target.context);
    target.window = window;
    target.depth = depthTakingImagePixels(target.connection, window);
    target.context = XCB_NONE;
    if (target.depth != 0) {
        target.context = xcb_generate_id(target.connection);
        xcb_create_gc(target.connection, target.context, window, 0, nullptr);
    }
}

/// Puts the pixels of `picture` under `clip` onto the window, where `at` is its top left corner.
/// False when they are too many for one request.
bool putClipped(const Target& target, const QImage& picture, const QPoint& at,
                const std::vector<xcb_rectangle_t>& clip)
{
    xcb_connection_t* connection = target.connection;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const xcb_rectangle_t& rect : clip) {
        left = std::min<int>(left, rect.x);
        top = std::min<int>(top, rect.y);
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    const int width = right - left;
    const int height = bottom - top;
    // The limit counts 4-byte units, as the pixels are.
    constexpr uint64_t kUnit = sizeof(uint32_t);
    constexpr uint64_t kPutImageHeadBytes = 24;
    const auto length = uint32_t(width * height * kUnit);
    if (length + kPutImageHeadBytes > xcb_get_maximum_request_length(connection) * kUnit)
        return false;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(picture.constScanLine(top - at.y() + y));
        std::copy_n(row + left - at.x(), width, pixels.begin() + long(y) * width);
    }
    xcb_set_clip_rectangles(connection, XCB_CLIP_ORDERING_YX_BANDED, target.context, 0, 0,
                            uint32_t(clip.size()), clip.data());
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, target.window, target.context,
                  uint16_t(width), uint16_t(height), int16_t(left), int16_t(top), 0, target.depth,
                  length, reinterpret_cast<const uint8_t*>(pixels.data()));
    xcb_flush(connection);
    return true;
}

} // namespace

bool putAheadOfPaint(QWidget& widget, const QImage& pixels, const QPoint& at)
{
    Target& target = currentTarget();
    if (!target.connection)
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

    aim(target, xcb_window_t(host->internalWinId()));
    if (target.depth == 0)
        return false;

    const QImage premultiplied = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect points = QRectF(QPointF(at) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
    const QPoint onWindow = at + shift.toPoint();
    const QRegion allowed = pixelsInside(uncoveredArea(widget, points), ratio);
    const std::vector<xcb_rectangle_t> clip =
        opaqueClip(premultiplied, allowed, at, shift.toPoint());
    return clip.empty() || putClipped(target, premultiplied, onWindow, clip);
}

} // namespace platform

#include "platform/office/DocumentWindow.h"

#include <com/sun/star/accessibility/XAccessible.hpp>
#include <com/sun/star/accessibility/XAccessibleComponent.hpp>
#include <com/sun/star/awt/SystemDependentXWindow.hpp>
#include <com/sun/star/awt/XSystemDependentWindowPeer.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/SystemDependent.hpp>

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

using namespace css;
using namespace css::accessibility;
using uno::Reference;
using uno::UNO_QUERY_THROW;

namespace {

/// XCB_WINDOW_NONE means the root window. Empty when the display doesn't know the window.
QSize sizeOfXWindow(xcb_window_t window)
{
    QSize size(0, 0);
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(display)) {
        if (window == XCB_WINDOW_NONE)
            window = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
        if (auto* geometry =
                xcb_get_geometry_reply(display, xcb_get_geometry(display, window), nullptr)) {
            size = {geometry->width, geometry->height};
            std::free(geometry);
        }
    }
    xcb_disconnect(display);
    return size;
}

// GTK draws the menu bar itself, and LibreOffice's screen positions then leave it out.
int nativeMenuBarHeight(const Reference<awt::XWindow>& container)
{
    const Reference<awt::XSystemDependentWindowPeer> peer(container, uno::UNO_QUERY);
    awt::SystemDependentXWindow handle;
    if (!peer.is() || !(peer->getWindowHandle({}, lang::SystemDependent::SYSTEM_XWINDOW) >>= handle)
        || !handle.WindowHandle)
        return 0;
    return std::max(0,
                    sizeOfXWindow(handle.WindowHandle).height() - container->getPosSize().Height);
}

Reference<XAccessibleContext> findByRole(const Reference<XAccessible>& parent, sal_Int16 role)
{
    constexpr int kMostChildren = 50; // beyond that they are cells or paragraphs, not windows
    const Reference<XAccessibleContext> context =
        parent.is() ? parent->getAccessibleContext() : nullptr;
    if (!context.is() || context->getAccessibleRole() == role)
        return context;
    const int count = int(std::min<sal_Int64>(context->getAccessibleChildCount(), kMostChildren));
    for (int i = 0; i < count; ++i) {
        if (Reference<XAccessibleContext> found = findByRole(context->getAccessibleChild(i), role);
            found.is())
            return found;
    }
    return {};
}

} // namespace

DocumentWindow documentWindowOf(const Reference<frame::XController>& controller, sal_Int16 role)
{
    const Reference<frame::XFrame> frame = controller->getFrame();
    const Reference<XAccessibleContext> context =
        findByRole({frame->getComponentWindow(), UNO_QUERY_THROW}, role);
    if (!context.is())
        throw uno::RuntimeException("The document is not shown in a view that takes pictures.");
    const Reference<XAccessibleComponent> component(context, UNO_QUERY_THROW);
    const awt::Point origin = component->getLocationOnScreen();
    const awt::Size size = component->getSize();
    return {context,
            {origin.X, origin.Y + nativeMenuBarHeight(frame->getContainerWindow()), size.Width,
             size.Height}};
}

QSize screenSize()
{
    return sizeOfXWindow(XCB_WINDOW_NONE);
}

} // namespace platform

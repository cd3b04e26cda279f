#include "platform/InputInjection.h"

#include <QX11Info>

#include <X11/extensions/XTest.h>

namespace platform {
namespace {

template <typename Fake>
void inject(Fake fake)
{
    int unused = 0;
    Display* display = QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
    if (!display || !XTestQueryExtension(display, &unused, &unused, &unused, &unused))
        return;
    fake(display);
    XFlush(display);
}

} // namespace

void injectPointerMove(const QPoint& point)
{
    inject([point](Display* display) {
        XTestFakeMotionEvent(display, -1, point.x(), point.y(), CurrentTime);
    });
}

void injectLeftButton(bool down)
{
    inject([down](Display* display) { XTestFakeButtonEvent(display, Button1, down, CurrentTime); });
}

} // namespace platform

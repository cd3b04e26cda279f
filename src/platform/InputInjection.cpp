#include "platform/InputInjection.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QX11Info>

#include <X11/extensions/XTest.h>

namespace platform {
namespace {

// A window manager that raises a window when it is clicked holds the pointer from the press until
// it has looked at it. What comes meanwhile waits in the X server, and a later button change
// behind more input may then arrive in the wrong place or not at all. A real pointer is slow enough
// for that never to matter; a burst of remote input is not. The limit covers a physical button held
// down, which keeps the state from changing.
constexpr int kButtonTakenLimitMs = 200;
constexpr int kButtonPollMs = 1;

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

/// As the X server has taken it, which lags behind what was sent while the pointer is held.
bool isLeftButtonDown(Display* display)
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                  &mask);
    return mask & Button1Mask;
}

} // namespace

void injectPointerMove(const QPoint& point)
{
    // X counts the screen's own pixels, which a scaled interface makes finer than its points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint native = (QPointF(point) * (screen ? screen->devicePixelRatio() : 1)).toPoint();
    inject([native](Display* display) {
        XTestFakeMotionEvent(display, -1, native.x(), native.y(), CurrentTime);
    });
}

void injectLeftButton(bool down)
{
    inject([down](Display* display) {
        XTestFakeButtonEvent(display, Button1, down, CurrentTime);
        const QDeadlineTimer limit(kButtonTakenLimitMs);
        while (isLeftButtonDown(display) != down && !limit.hasExpired())
            QThread::msleep(kButtonPollMs);
    });
}

} // namespace platform

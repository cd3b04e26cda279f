// The least that an X11 program can do to ink a pen's moves, for Tabulo's pen to be measured
// against: a screen-sized window of the board's colour that draws each segment as it comes.

#include <X11/Xlib.h>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0x165445; // the board's green
    attributes.override_redirect = True;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    const Window window =
        XCreateWindow(display, root, 0, 0, DisplayWidth(display, screen),
                      DisplayHeight(display, screen), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    const GC pen = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, pen, BlackPixel(display, screen));
    XSetLineAttributes(display, pen, 3, LineSolid, CapRound, JoinRound);
    XMapRaised(display, window);

    bool down = false;
    int lastX = 0;
    int lastY = 0;
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == ButtonPress) {
            down = true;
            lastX = event.xbutton.x;
            lastY = event.xbutton.y;
        } else if (event.type == ButtonRelease) {
            down = false;
        } else if (event.type == MotionNotify && down) {
            XDrawLine(display, window, pen, lastX, lastY, event.xmotion.x, event.xmotion.y);
            lastX = event.xmotion.x;
            lastY = event.xmotion.y;
            XFlush(display);
        }
    }
}

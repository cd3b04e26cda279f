#include "views/capture/ClearScreen.h"

#include "foundation/Clock.h"
#include "platform/DesktopPicture.h"
#include "views/GraphicsView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

namespace {
/// Sends our window changes to the window system and takes in what it has answered so far.
void passWindowChanges()
{
    platform::flushWindowChanges();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                    | QEventLoop::ExcludeSocketNotifiers);
}

/// Lets window changes reach the window system and its answers come back while `busy` holds, for
/// at most `limitMs`.
template <typename Busy>
void whileWindowSystemWorks(Busy busy, int limitMs)
{
    constexpr int kLookMs = 10;
    for (const QDeadlineTimer limit(limitMs); busy() && !limit.hasExpired(); waitMs(kLookMs))
        passWindowChanges();
}
} // namespace

void letScreenSettle()
{
    // Once for the window manager to uncover us, and once for a compositor to show our painting.
    constexpr int kRounds = 2;
    constexpr int kRoundMs = 50;
    for (int i = 0; i < kRounds; ++i) {
        passWindowChanges();
        waitMs(kRoundMs);
    }
}

void uncoverDesktop(GraphicsView& view)
{
    constexpr int kOtherProgramsMs = 300;
    constexpr int kWindowManagerMs = 2000;
    const QWindow* board = view.window()->windowHandle();
    // A board shown a moment ago may not be mapped yet. Hidden before the window manager maps it,
    // it would be mapped after all, and stay on the desktop while we take it for hidden.
    whileWindowSystemWorks([board] { return board && board->isVisible() && !board->isExposed(); },
                           kWindowManagerMs);
    view.requestBoardVisible(false);
    // Shown again before the window system has taken it off, the board would come back without
    // its full-screen state.
    whileWindowSystemWorks([board] { return board && board->isExposed(); }, kWindowManagerMs);
    letScreenSettle();
    waitMs(kOtherProgramsMs);
}

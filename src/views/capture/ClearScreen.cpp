#include "views/capture/ClearScreen.h"

#include "foundation/Clock.h"
#include "platform/DesktopPicture.h"
#include "views/GraphicsView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

void letScreenSettle()
{
    // Once for the window manager to uncover us, and once for a compositor to show our painting.
    constexpr int kRounds = 2;
    constexpr int kRoundMs = 50;
    for (int i = 0; i < kRounds; ++i) {
        platform::flushWindowChanges();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::ExcludeSocketNotifiers);
        waitMs(kRoundMs);
    }
}

void uncoverDesktop(GraphicsView& view)
{
    constexpr int kOtherProgramsMs = 300;
    constexpr int kUnmappedWithinMs = 2000;
    constexpr int kLookMs = 10;
    view.requestBoardVisible(false);
    // Shown again before the window system has taken it off, the board would come back without
    // its full-screen state.
    const QWindow* board = view.window()->windowHandle();
    for (const QDeadlineTimer limit(kUnmappedWithinMs);
         board && board->isExposed() && !limit.hasExpired(); waitMs(kLookMs)) {
        platform::flushWindowChanges();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::ExcludeSocketNotifiers);
    }
    letScreenSettle();
    waitMs(kOtherProgramsMs);
}

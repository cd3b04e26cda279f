#include "views/capture/ClearScreen.h"

#include "foundation/Clock.h"
#include "platform/DesktopPicture.h"
#include "views/GraphicsView.h"

#include <QCoreApplication>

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
    view.requestBoardVisible(false);
    letScreenSettle();
    waitMs(kOtherProgramsMs);
}

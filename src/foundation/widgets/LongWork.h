#pragma once

#include <QElapsedTimer>

#include <functional>

class QObject;

/// While one exists the wait picture is shown, and no window takes input or can be closed. The
/// windows go on painting whenever the work lets an event loop run.
class LongWork
{
public:
    LongWork();
    ~LongWork();
    Q_DISABLE_COPY_MOVE(LongWork)

    /// Commands from outside the windows must not touch the lesson while this holds.
    static bool isUnderWay();

    /// Runs `action` now, or when the work under way has ended and `context` is still there.
    static void whenIdle(QObject* context, const std::function<void()>& action);

    /// Runs `job` on another thread, and returns when it is done.
    void runInBackground(const std::function<void()>& job);

    /// For work on the GUI thread: call it between the steps. It is cheap to call often.
    void keepPainting();

private:
    QElapsedTimer m_sincePainting;
};

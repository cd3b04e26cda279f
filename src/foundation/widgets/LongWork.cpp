/*
 * Counts the works under way, so that they may nest: the first shows the wait picture and the last
 * hides it. Postponed actions wait for the destruction of an object that lives as long as that
 * span.
 */
#include "foundation/widgets/LongWork.h"

#include "foundation/widgets/WaitPicture.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
constexpr int kPaintIntervalMs = 100;

int worksUnderWay = 0;
/// Its end is what waiting actions are connected to.
std::unique_ptr<QObject> busyPeriod;
} // namespace

LongWork::LongWork()
{
    if (worksUnderWay++ == 0) {
        busyPeriod = std::make_unique<QObject>();
        showWait(Qt::ApplicationModal);
    }
    m_sincePainting.start();
}

LongWork::~LongWork()
{
    if (--worksUnderWay == 0) {
        hideWait();
        busyPeriod.reset();
    }
}

bool LongWork::isUnderWay()
{
    return worksUnderWay > 0;
}

void LongWork::whenIdle(QObject* context, const std::function<void()>& action)
{
    if (!isUnderWay())
        return action();
    // Queued, this runs from the event loop, when another work may have begun, so whenIdle()
    // checks again.
    QObject::connect(
        busyPeriod.get(), &QObject::destroyed, context,
        [context, action] { whenIdle(context, action); }, Qt::QueuedConnection);
}

void LongWork::runInBackground(const std::function<void()>& job)
{
    const std::unique_ptr<QThread> thread(QThread::create(job));
    QEventLoop loop;
    // Connected before the start, so that even a job that ends at once makes the loop quit.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    m_sincePainting.start();
}

void LongWork::keepPainting()
{
    if (!m_sincePainting.hasExpired(kPaintIntervalMs))
        return;
    QEventLoop loop;
    // The zero timer ends the loop once it has had a turn at pending events.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    m_sincePainting.start();
}

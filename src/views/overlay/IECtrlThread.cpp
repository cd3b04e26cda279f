/*
 * Polls the browser on a thread of its own and turns each change of scroll position into a
 * movement of the content, until stop() interrupts the loop and waits for it.
 */
#include "views/overlay/IECtrlThread.h"

IECtrlThread::IECtrlThread(std::unique_ptr<platform::BrowserScroll> browser)
    : m_browser(std::move(browser))
{
}

void IECtrlThread::watch()
{
    if (m_browser)
        start();
}

void IECtrlThread::stop()
{
    requestInterruption();
    wait();
}

void IECtrlThread::run()
{
    constexpr int kPollMs = 15;
    std::optional<platform::BrowserPage> last;
    for (; !isInterruptionRequested(); msleep(kPollMs)) {
        const std::optional<platform::BrowserPage> page = m_browser->read();
        if (!page)
            continue;
        // Positions are comparable only under the same title. Scrolling down from 100 to 130 gives
        // dy = -30.
        if (last && last->title == page->title && last->scroll != page->scroll)
            emit pageMove(last->scroll.x() - page->scroll.x(), last->scroll.y() - page->scroll.y());
        last = page;
    }
}

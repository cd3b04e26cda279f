/*
 * After renew(), grabs the desktop every 150 ms and publishes the picture once two grabs in a row
 * are equal, or at the first grab after two seconds.
 */
#include "views/overlay/Backdrop.h"

#include "platform/DesktopPicture.h"

namespace {
constexpr int kLookIntervalMs = 150;
constexpr int kLongestWaitMs = 2000; // a film never comes to rest
} // namespace

Backdrop::Backdrop()
{
    m_timer.callOnTimeout(this, &Backdrop::look);
}

void Backdrop::renew()
{
    if (platform::hasCompositor())
        return;
    m_lastLook = QImage();
    m_limit.setRemainingTime(kLongestWaitMs);
    m_timer.start(kLookIntervalMs);
    emit changed();
}

void Backdrop::cancel()
{
    m_timer.stop();
    m_lastLook = QImage();
}

void Backdrop::look()
{
    const QPixmap screen = platform::grabDesktop().picture;
    const QImage now = screen.toImage();
    // renew() has emptied m_lastLook, so the first grab differs from it and a second is needed.
    if (std::exchange(m_lastLook, now) != now && !m_limit.hasExpired())
        return;
    cancel();
    m_picture = screen;
    emit changed();
}

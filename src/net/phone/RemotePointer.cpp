#include "net/phone/RemotePointer.h"

#include "platform/InputInjection.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int scaled(int position, int from, int to)
{
    return int(std::clamp<qint64>(qint64(position) * to / from, 0, to - 1));
}
} // namespace

void RemotePointer::injectPointer(PointerAction action, const QPoint& point,
                                  const QSize& phoneScreen)
{
    if (action == PointerAction::Press)
        release(); // the last release was lost on the way

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    platform::injectPointerMove(screen.topLeft()
                                + QPoint(scaled(point.x(), phoneScreen.width(), screen.width()),
                                         scaled(point.y(), phoneScreen.height(), screen.height())));
    if (action == PointerAction::Release)
        release();
    else if (!std::exchange(m_pointerDown, true))
        platform::injectLeftButton(true);
}

void RemotePointer::release()
{
    if (std::exchange(m_pointerDown, false))
        platform::injectLeftButton(false);
}

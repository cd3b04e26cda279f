/*
 * Covers the desktop with a black window that takes the keyboard and draws its own cursor picture
 * where the mouse was last seen. lock() shows it and grabs the keys; a press inside unlockRect()
 * undoes both.
 */
#include "media/ScreenHold.h"

#include "foundation/Desktop.h"
#include "platform/Stacking.h"

#include <QMouseEvent>
#include <QPainter>

ScreenHold::ScreenHold(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
}

void ScreenHold::lock()
{
    if (isVisible())
        return;
    setGeometry(desktopRect());
    platform::keepInFront(*this);
    showFullScreen();
    activateWindow();
    // Or keys would go on turning pages, and Escape would close the board.
    grabKeyboard();
}

void ScreenHold::mousePressEvent(QMouseEvent* event)
{
    moveCursorPicture(event->pos());
    if (unlockRect().contains(event->pos())) {
        releaseKeyboard();
        hide();
    }
}

void ScreenHold::mouseMoveEvent(QMouseEvent* event)
{
    moveCursorPicture(event->pos());
}

void ScreenHold::mouseReleaseEvent(QMouseEvent* event)
{
    moveCursorPicture(event->pos());
}

void ScreenHold::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(unlockRect(), m_lockPicture);
    painter.drawPixmap(m_cursorPosition, m_cursorPicture);
}

void ScreenHold::closeEvent(QCloseEvent* event)
{
    // The window manager's close key doesn't unlock either.
    event->setAccepted(!event->spontaneous());
}

// Centred, with its lower edge 30 pixels above the bottom: a 100 x 100 picture in a 1920 x 1080
// window leaves room of 1820 x 980 and starts at (910, 950).
QRect ScreenHold::unlockRect() const
{
    constexpr int kBottomMargin = 30;
    const QSize room = size() - m_lockPicture.size();
    return {QPoint(room.width() / 2, room.height() - kBottomMargin), m_lockPicture.size()};
}

void ScreenHold::moveCursorPicture(QPoint position)
{
    // Both places need repainting, or the picture would stay behind at the old one.
    update({m_cursorPosition, m_cursorPicture.size()});
    m_cursorPosition = position;
    update({m_cursorPosition, m_cursorPicture.size()});
}

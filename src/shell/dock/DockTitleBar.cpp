/*
 * Draws the dock's title bar and acts on presses on its two marks. Painting and pressing share
 * closeZone and widthZone, so a mark is always drawn where it reacts.
 */
#include "shell/dock/DockTitleBar.h"

#include "foundation/Desktop.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

DockTitleBar::DockTitleBar(QDockWidget& dock) : QWidget(&dock), m_dock(dock) {}

// In a bar 260 wide, x from 230 hides the dock and x from 210 to 229 changes its width.
void DockTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (closeZone().contains(event->pos()))
        m_dock.hide();
    else if (widthZone().contains(event->pos()))
        toggleWidth();
    else
        event->ignore(); // the dock moves itself
}

void DockTitleBar::paintEvent(QPaintEvent*)
{
    constexpr int kCornerRadius = 5;
    constexpr QSize kMarkSize(16, 16);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette().window());
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
    for (const auto& [mark, zone] : {std::pair(QStyle::SP_TitleBarCloseButton, closeZone()),
                                     std::pair(QStyle::SP_TitleBarNormalButton, widthZone())})
        style()->drawItemPixmap(&painter, zone, Qt::AlignCenter,
                                style()->standardIcon(mark).pixmap(kMarkSize));
}

// On a screen 1920 wide, a dock narrower than 1820 becomes 1820 wide, and any other goes back to
// 260.
void DockTitleBar::toggleWidth()
{
    const int wide = desktopWidth() - 100;
    const int newWidth = m_dock.width() < wide ? wide : kNarrowWidth;
    // Must come before the resizing: a minimum of 1820 left from the wide state would keep the
    // dock from shrinking to 260.
    m_dock.setMinimumWidth(newWidth);
    if (m_dock.isFloating()) {
        m_dock.resize(newWidth, m_dock.height());
        // This bar's marks must stay within reach.
        m_dock.move(std::min(m_dock.x(), desktopWidth() - newWidth), m_dock.y());
    } else if (auto* window = qobject_cast<QMainWindow*>(m_dock.parentWidget())) {
        window->resizeDocks({&m_dock}, {newWidth}, Qt::Horizontal);
    }
}

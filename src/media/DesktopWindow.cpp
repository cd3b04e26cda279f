#include "media/DesktopWindow.h"

#include "foundation/UiText.h"
#include "foundation/widgets/ToolbarEx.h"
#include "platform/DesktopPicture.h"

#include <QKeyEvent>
#include <QScreen>

DesktopWindow::DesktopWindow(QWidget* parent, std::initializer_list<Button> buttons, int iconSize)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_toolbar(new ToolbarEx(this))
{
    const platform::DesktopPicture picture = platform::grabDesktop();
    m_desktop = picture.picture;
    if (picture.isNull())
        m_failure = picture.notice();
    resize(screen()->size());
    m_toolbar->setIconSize({iconSize, iconSize});
    for (const Button& button : buttons)
        m_toolbar->addAction(QIcon(button.icon), uiText(button.id, button.text), button.id);
    m_toolbar->adjustSize();
    connect(m_toolbar, &QToolBar::actionTriggered, this, &DesktopWindow::actionClicked);
}

void DesktopWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void DesktopWindow::closeEvent(QCloseEvent*)
{
    // Off the screen before whoever hears of it brings the board back: a window that comes up
    // beneath a full-screen one is given no keyboard.
    hide();
    emit closed();
}

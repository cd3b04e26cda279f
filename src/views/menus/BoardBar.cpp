/*
 * Keeps a toolbar floating over the board at the rectangle that a subclass computes in placeOn(),
 * worked out again when the bar is shown and when its parent is resized, and passes triggered
 * actions to the view as command ids.
 */
#include "views/menus/BoardBar.h"

#include "foundation/UiText.h"
#include "views/GraphicsView.h"

#include <QEvent>

BoardBar::BoardBar(GraphicsView& view, ActionId textId, int iconSide)
    : ToolbarEx(&view, textId), m_view(view)
{
    hide();
    setIconSize({iconSide, iconSide});
    // The bars are hardly larger than their icons.
    setStyleSheet("QToolBar { padding: 0; spacing: 5px; } QToolButton { padding: 0; border: 0; }");
    // The bar's geometry is set by hand, so it has to hear of the view's resizes to follow them.
    view.installEventFilter(this);
    connect(this, &QToolBar::actionTriggered, this,
            [this](const QAction* action) { m_view.actionClicked(idOf(action)); });
}

void BoardBar::addCommand(ActionId id, const QString& defaultText, const QString& icon)
{
    addAction(QIcon(icon), uiText(id, defaultText), id);
}

void BoardBar::showEvent(QShowEvent* event)
{
    retranslate();
    setGeometry(placeOn(m_view.size()));
    ToolbarEx::showEvent(event);
}

bool BoardBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == parent())
        setGeometry(placeOn(m_view.size()));
    return ToolbarEx::eventFilter(watched, event);
}

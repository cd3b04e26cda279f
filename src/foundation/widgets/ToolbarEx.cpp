/*
 * Files each button it adds under an action id, from which retranslate() later renews the texts.
 */
#include "foundation/widgets/ToolbarEx.h"

#include "foundation/UiText.h"

ToolbarEx::ToolbarEx(const QString& title, ActionId textId, QWidget* parent)
    : QToolBar(title, parent), ActionIndex(textId)
{
    setMovable(false);
}

ToolbarEx::ToolbarEx(QWidget* parent, ActionId textId) : ToolbarEx(QString(), textId, parent) {}

QAction* ToolbarEx::addAction(const QIcon& icon, const QString& text, ActionId id)
{
    // The overload declared here hides the base class's own, so the call has to be qualified.
    return registerAction(QToolBar::addAction(icon, text), id);
}

void ToolbarEx::retranslate()
{
    setWindowTitle(uiText(textId(), windowTitle()));
    retranslateActions();
}

/*
 * Entries are created by QMenu and then registered under their id, which is how they are found and
 * translated later.
 */
#include "foundation/widgets/MenuEx.h"

#include "foundation/UiText.h"

MenuEx::MenuEx(const QString& title, ActionId textId, QWidget* parent)
    : QMenu(title, parent), ActionIndex(textId)
{
}

MenuEx::MenuEx(ActionId textId, QWidget* parent) : MenuEx(QString(), textId, parent) {}

QAction* MenuEx::addAction(const QIcon& icon, const QString& text, ActionId id)
{
    return registerAction(QMenu::addAction(icon, text), id);
}

QAction* MenuEx::addAction(const QString& text, ActionId id)
{
    return addAction(QIcon(), text, id);
}

QAction* MenuEx::addMenu(MenuEx* menu)
{
    // The entry shares the id of the sub-menu's title, so retranslateActions() gives both the same
    // text.
    return registerAction(QMenu::addMenu(menu), menu->textId());
}

void MenuEx::retranslate()
{
    setTitle(uiText(textId(), title()));
    retranslateActions();
}

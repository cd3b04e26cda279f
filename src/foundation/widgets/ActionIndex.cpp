/*
 * Finds and retitles menu entries by the id stored in their data. Registration writes that id, and
 * the other methods read it back. The search takes entries in the order they were registered and
 * enters a MenuEx sub-menu right after its own entry fails to match.
 */
#include "foundation/widgets/ActionIndex.h"

#include "foundation/UiText.h"
#include "foundation/widgets/MenuEx.h"

ActionId ActionIndex::idOf(const QAction* action)
{
    return static_cast<ActionId>(action->data().toInt());
}

QAction* ActionIndex::findAction(ActionId id) const
{
    for (QAction* action : m_actions) {
        if (!action)
            continue;
        if (idOf(action) == id)
            return action;
        const auto* menu = qobject_cast<MenuEx*>(action->menu());
        if (QAction* found = menu ? menu->findAction(id) : nullptr)
            return found;
    }
    return nullptr;
}

QAction* ActionIndex::enableAction(ActionId id, bool enable)
{
    QAction* action = findAction(id);
    if (action)
        action->setEnabled(enable);
    return action;
}

QAction* ActionIndex::registerAction(QAction* action, ActionId id)
{
    action->setData(static_cast<int>(id));
    // A QPointer turns null when its action is deleted, so dead entries are dropped here; the
    // loops skip those that die later.
    m_actions.removeAll(nullptr);
    m_actions.append(action);
    return action;
}

void ActionIndex::retranslateActions()
{
    for (QAction* action : qAsConst(m_actions)) {
        if (!action)
            continue;
        action->setText(uiText(idOf(action), action->text()));
        action->setToolTip(action->text());
        if (auto* menu = qobject_cast<MenuEx*>(action->menu()))
            menu->retranslate();
    }
}

#pragma once

#include "foundation/ActionId.h"

#include <QAction>
#include <QPointer>
#include <QVector>

/// What MenuEx and ToolbarEx share: entries that carry their command's id, as an int in the
/// action's data, and are found and translated by it.
class ActionIndex
{
public:
    /// The command of an entry.
    static ActionId idOf(const QAction* action);

    /// The id of the title's text.
    ActionId textId() const { return m_textId; }

    /// The first entry with that id, sub-menus included, or null.
    QAction* findAction(ActionId id) const;
    /// Returns the entry, or null when there is none.
    QAction* enableAction(ActionId id, bool enable);

protected:
    explicit ActionIndex(ActionId textId) : m_textId(textId) {}
    ~ActionIndex() = default;

    QAction* registerAction(QAction* action, ActionId id);
    void retranslateActions();

private:
    ActionId m_textId;
    QVector<QPointer<QAction>> m_actions;
};

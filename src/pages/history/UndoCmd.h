#pragma once

#include "pages/history/Command.h"

#include <QUndoCommand>

/// An entry on a page's undo stack. It changes nothing itself: each redo and undo builds fresh
/// commands, executes them and hands them to the log, so that a replay shows the undoing too.
class UndoCmd : public QObject, public QUndoCommand
{
    Q_OBJECT

signals:
    void undoRedoCmd(const CommandPtr& cmd);

protected:
    template <typename Class, typename... Arguments>
    void run(Arguments&&... arguments)
    {
        const CommandPtr command = std::make_shared<Class>(std::forward<Arguments>(arguments)...);
        command->redo();
        emit undoRedoCmd(command);
    }
};

#include "pages/history/UndoEntries.h"

#include "pages/history/PresenceCommands.h"

void UndoAddObject::redo()
{
    run<AddObjectCommand>(m_page, m_objects);
}

void UndoAddObject::undo()
{
    run<DeleteObjectCommand>(m_page, m_objects);
}

void UndoMacro::redo()
{
    if (std::exchange(m_applied, true))
        return;
    for (const CommandPtr& command : m_commands) {
        command->redo();
        emit undoRedoCmd(command->inverse()->inverse()); // the same step, stamped with the time now
    }
}

void UndoMacro::undo()
{
    m_applied = false;
    for (auto command = m_commands.rbegin(); command != m_commands.rend(); ++command) {
        (*command)->undo();
        emit undoRedoCmd((*command)->inverse());
    }
}

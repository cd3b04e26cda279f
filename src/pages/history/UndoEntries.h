#pragma once

#include "pages/history/UndoCmd.h"

#include <vector>

class UndoAddObject : public UndoCmd
{
public:
    UndoAddObject(PageScene& page, ObjectList objects) : m_page(page), m_objects(std::move(objects))
    {
    }

    void redo() override;
    void undo() override;

private:
    PageScene& m_page;
    ObjectList m_objects;
};

class UndoDeleteObject : public UndoAddObject
{
public:
    using UndoAddObject::UndoAddObject;

    void redo() override { UndoAddObject::undo(); }
    void undo() override { UndoAddObject::redo(); }
};

/// The steps of one gesture, which have been executed and logged already. Each has an inverse.
class UndoMacro : public UndoCmd
{
public:
    explicit UndoMacro(std::vector<CommandPtr> commands) : m_commands(std::move(commands)) {}

    void redo() override;
    void undo() override;

private:
    std::vector<CommandPtr> m_commands;
    bool m_applied = true;
};

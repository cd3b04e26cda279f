#pragma once

#include "pages/history/UndoCmd.h"
#include "pages/history/ValueCommands.h"

#include <vector>

class CombineObject;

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

/// Moves the objects to one edge of the rectangle that holds them all.
class UndoAlignment : public UndoCmd
{
public:
    UndoAlignment(ObjectList objects, Qt::Edge edge);

    void redo() override { shift(1); }
    void undo() override { shift(-1); }

private:
    void shift(int sign);

    ObjectList m_objects;
    QList<QPointF> m_offsets;
};

/// Puts a group on the page in place of its parts. It is the same group at every redo, since
/// later entries refer to it.
class UndoCombine : public UndoCmd
{
public:
    UndoCombine(PageScene& page, CombineObject* group) : m_page(page), m_combine(group) {}

    void redo() override;
    void undo() override;

private:
    PageScene& m_page;
    CombineObject* m_combine;
};

/// Breaks a group; its parts come on top of the page.
class UndoCombineCancel : public UndoCombine
{
public:
    UndoCombineCancel(PageScene& page, CombineObject* group);

    void redo() override;
    void undo() override;

private:
    void swapPlaces();

    ObjectList m_parts;
    QList<qreal> m_otherPlaces; ///< where they lay before they were grouped, or after the break
};

/// Gives the objects one value of a property, and each its own back.
template <typename Property>
class UndoValue : public UndoCmd
{
public:
    UndoValue(const ObjectList& objects, bool value)
        : m_objects(objects), m_oldStates(ValueCommand<Property>::valuesOf(objects))
    {
        std::fill_n(std::back_inserter(m_newStates), objects.size(), value);
    }

    void redo() override { run<ValueCommand<Property>>(m_objects, m_newStates); }
    void undo() override { run<ValueCommand<Property>>(m_objects, m_oldStates); }

private:
    ObjectList m_objects;
    QList<bool> m_oldStates;
    QList<bool> m_newStates;
};

using UndoLocked = UndoValue<LockedProperty>;
using UndoVisible = UndoValue<VisibleProperty>;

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

/*
 * Builds the entries of the undo stack out of small commands that are executed and logged as they
 * are made. Grouping and breaking a group share the same two routines in opposite directions, and
 * alignment applies stored offsets with either sign. UndoMacro differs: it keeps commands that
 * were executed beforehand and logs inverses of them.
 */
#include "pages/history/UndoEntries.h"

#include "elements/content/CombineObject.h"
#include "pages/PageScene.h"
#include "pages/history/GeometryCommands.h"
#include "pages/history/PresenceCommands.h"

namespace {
/// Adds a group or its parts, and moves the group's placement into the parts or back out of them.
/// The log stores a plain addition.
class RegroupCommand : public AddObjectCommand
{
public:
    enum class Adds { Group, Parts };

    RegroupCommand(PageScene& page, CombineObject* group, Adds adds)
        : AddObjectCommand(page, adds == Adds::Group ? ObjectList{group} : group->parts()),
          m_group(group), m_gathers(adds == Adds::Group)
    {
    }

    // The placement is moved before the objects are added; undo() reverses both the steps and
    // their order.
    void redo() override
    {
        regroup(m_gathers);
        AddObjectCommand::redo();
    }

    void undo() override
    {
        AddObjectCommand::undo();
        regroup(!m_gathers);
    }

private:
    void regroup(bool gather)
    {
        if (gather)
            m_group->regainObjects();
        else
            m_group->takeObjects();
    }

    CombineObject* m_group;
    bool m_gathers;
};

// With a rectangle from x 30 to 50 inside one from 10 to 100, the left edge gives -20 and the
// right edge 50. The other coordinate stays 0.
QPointF offsetToEdge(const QRectF& rect, const QRectF& all, Qt::Edge edge)
{
    switch (edge) {
    case Qt::LeftEdge:
        return {all.left() - rect.left(), 0};
    case Qt::TopEdge:
        return {0, all.top() - rect.top()};
    case Qt::RightEdge:
        return {all.right() - rect.right(), 0};
    case Qt::BottomEdge:
        return {0, all.bottom() - rect.bottom()};
    }
    return {};
}
} // namespace

void UndoAddObject::redo()
{
    run<AddObjectCommand>(m_page, m_objects);
}

void UndoAddObject::undo()
{
    run<DeleteObjectCommand>(m_page, m_objects);
}

UndoAlignment::UndoAlignment(ObjectList objects, Qt::Edge edge) : m_objects(std::move(objects))
{
    // Measured before anything moves, so that the offsets all refer to the layout at construction
    // and undo can apply them negated.
    const QRectF all = unitedSceneRect(m_objects);
    for (const BaseObject* object : qAsConst(m_objects))
        m_offsets.append(offsetToEdge(object->sceneRect(), all, edge));
}

void UndoAlignment::shift(int sign)
{
    for (int i = 0; i < m_objects.size(); ++i) {
        const QPointF offset = m_offsets.at(i) * sign;
        // Each object has its own offset and therefore its own command.
        run<MoveCommand>(ObjectList{m_objects.at(i)}, Move{offset.x(), offset.y()});
    }
}

void UndoCombine::redo()
{
    run<RegroupCommand>(m_page, m_combine, RegroupCommand::Adds::Group);
    run<DeleteObjectCommand>(m_page, m_combine->parts());
}

void UndoCombine::undo()
{
    run<RegroupCommand>(m_page, m_combine, RegroupCommand::Adds::Parts);
    run<DeleteObjectCommand>(m_page, ObjectList{m_combine});
}

UndoCombineCancel::UndoCombineCancel(PageScene& page, CombineObject* group)
    : UndoCombine(page, group), m_parts(group->parts())
{
    for (BaseObject* part : qAsConst(m_parts)) {
        page.adopt(part);
        // One place for each part, matched to m_parts by index.
        m_otherPlaces.append(page.reservePlace());
    }
}

void UndoCombineCancel::redo()
{
    // The parts get their new places before they are added; undo() gives the old ones back after
    // they are removed.
    swapPlaces();
    UndoCombine::undo();
}

void UndoCombineCancel::undo()
{
    UndoCombine::redo();
    swapPlaces();
}

// Trades each part's z value for the stored one, so a second call reverses the first. A part at 3
// with 12 stored goes to 12 and leaves 3 behind for the undo.
void UndoCombineCancel::swapPlaces()
{
    for (int i = 0; i < m_parts.size(); ++i)
        m_parts.at(i)->setZValue(std::exchange(m_otherPlaces[i], m_parts.at(i)->zValue()));
}

void UndoMacro::redo()
{
    // The stack calls redo() when the entry is pushed, but the gesture has already been carried
    // out then. Only a redo that follows an undo() does any work.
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
    // Backwards, since later steps may build on earlier ones.
    for (auto command = m_commands.rbegin(); command != m_commands.rend(); ++command) {
        (*command)->undo();
        emit undoRedoCmd((*command)->inverse());
    }
}

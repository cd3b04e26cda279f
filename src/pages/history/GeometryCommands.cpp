/*
 * Stores rectangle changes and the transforms of object lists, such as moves, scalings and turns.
 * The transform command is one template over the kind of amount. It notes at construction how
 * groups are turned, so that storedAs() can later replace a group that isn't kept by its parts.
 */
#include "pages/history/GeometryCommands.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <algorithm>

void SetRectCommand::writeBody(RecordWriter& out) const
{
    out << m_newRect << m_oldRect << m_object->objectId();
}

void SetRectCommand::readBody(RecordReader& in, PageScene& page)
{
    in >> m_newRect >> m_oldRect;
    m_object = readObjectId(in, page);
}

template <typename Amount>
TransformCommand<Amount>::TransformCommand(ObjectList objects, const Amount& amount)
    : ListCommand(std::move(objects)), m_amount(amount)
{
    for (BaseObject* object : qAsConst(m_objects)) {
        if (object->objectType() != ObjectType::Combine)
            continue;
        // The parts are noted now, as the group may hold others by the time the log is stored.
        if (const std::optional<LocalTurn> turn = m_amount.turnOn(*object))
            m_groups.push_back({object, *turn, heldParts(*object)});
    }
}

template <typename Amount>
std::optional<std::vector<CommandPtr>>
TransformCommand<Amount>::storedAs(const KeptObjects& kept) const
{
    const auto lost = [&kept](const BaseObject* object) {
        return object->objectType() == ObjectType::Combine && !kept.contains(object);
    };
    if (std::none_of(m_objects.begin(), m_objects.end(), lost))
        return std::nullopt;

    ObjectList own;
    // Take an object A and a group of B and C that is not kept, while its parts are. If the amount
    // doesn't turn the group, one command on A, B and C results. If it does, only A is listed
    // here, and the parts get their commands from turnsOfParts() below.
    for (BaseObject* object : m_objects) {
        if (!lost(object))
            own.append(object);
        else if (!m_amount.turnOn(*object))
            own += keptParts(*object, kept);
    }
    std::vector<CommandPtr> stored;
    if (!own.isEmpty())
        stored.push_back(std::make_shared<TransformCommand>(own, m_amount));
    for (const Carried& carried : m_groups) {
        if (lost(carried.group)) {
            std::vector<CommandPtr> steps = turnsOfParts(carried.parts, carried.turn, kept);
            std::move(steps.begin(), steps.end(), std::back_inserter(stored));
        }
    }
    // The replacements take this command's time, not the moment of storing.
    for (const CommandPtr& command : stored)
        command->takeTimeOf(*this);
    return stored;
}

template <typename Amount>
void TransformCommand<Amount>::writeBody(RecordWriter& out) const
{
    // Works on a copy because fields() can't be called on the constant member. The fields are
    // written in the order in which readBody() reads them.
    std::apply([&out](const auto&... field) { (out << ... << field); }, Amount(m_amount).fields());
    ListCommand::writeBody(out);
}

template <typename Amount>
void TransformCommand<Amount>::readBody(RecordReader& in, PageScene& page)
{
    std::apply([&in](auto&... field) { (in >> ... >> field); }, m_amount.fields());
    ListCommand::readBody(in, page);
}

// The template's members are defined in this source file, so a new kind of amount needs a line
// here to link.
template class TransformCommand<Move>;
template class TransformCommand<Scale>;
template class TransformCommand<ScaleAt>;
template class TransformCommand<Rotate>;
template class TransformCommand<RotateAt>;

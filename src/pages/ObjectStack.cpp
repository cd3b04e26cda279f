/*
 * Keeps a vector sorted by z value, for order and binary search, beside two hashes by id, one for
 * the objects themselves and one for parts of groups. The objects are not owned. Their z value and
 * id are read afresh on each call, so neither may change while an object is in here, except that
 * exchange() swaps places.
 */
#include "pages/ObjectStack.h"

#include "elements/content/CombineObject.h"

#include <algorithm>

namespace {
bool isBelow(const std::pair<qreal, BaseObject*>& entry, qreal place)
{
    return entry.first < place;
}
} // namespace

// Gives the first entry not below `place`: among 1, 3 and 5, asking for 4 gives the entry of 5,
// and 6 gives the end. Callers therefore compare the place before they take it for a match.
std::vector<ObjectStack::Placed>::iterator ObjectStack::at(qreal place)
{
    return std::lower_bound(m_byPlace.begin(), m_byPlace.end(), place, isBelow);
}

std::vector<ObjectStack::Placed>::const_iterator ObjectStack::at(qreal place) const
{
    return std::lower_bound(m_byPlace.begin(), m_byPlace.end(), place, isBelow);
}

ObjectList ObjectStack::objects() const
{
    ObjectList list;
    list.reserve(size());
    for (const auto& entry : m_byPlace)
        list.append(entry.second);
    return list;
}

bool ObjectStack::contains(const BaseObject* object) const
{
    if (!object)
        return false;
    const auto entry = at(object->zValue());
    return entry != m_byPlace.end() && entry->first == object->zValue() && entry->second == object;
}

// Ids may repeat, so all entries of the id are compared: of two at places 7 and 4, the one at 4 is
// returned.
BaseObject* ObjectStack::find(int id) const
{
    BaseObject* lowest = nullptr;
    for (auto entry = m_byId.find(id); entry != m_byId.end() && entry.key() == id; ++entry) {
        if (!lowest || entry.value()->zValue() < lowest->zValue())
            lowest = entry.value();
    }
    return lowest ? lowest : m_partsById.value(id);
}

void ObjectStack::insert(BaseObject* object)
{
    const qreal place = object->zValue();
    const auto entry = at(place);
    if (entry == m_byPlace.end() || entry->first != place)
        m_byPlace.insert(entry, {place, object});
    m_byId.insert(object->objectId(), object);
    indexParts(*object, true);
}

void ObjectStack::remove(BaseObject* object)
{
    const auto entry = at(object->zValue());
    if (entry != m_byPlace.end() && entry->first == object->zValue())
        m_byPlace.erase(entry);
    m_byId.remove(object->objectId(), object);
    indexParts(*object, false);
}

// Adding and removing walk the same tree, so a group must have the same parts, with the same ids,
// when it leaves as when it came.
void ObjectStack::indexParts(const BaseObject& object, bool add)
{
    const auto* group = qobject_cast<const CombineObject*>(&object);
    if (!group)
        return;
    for (BaseObject* part : group->parts()) {
        if (add)
            m_partsById.insert(part->objectId(), part);
        else
            m_partsById.remove(part->objectId(), part);
        indexParts(*part, add);
    }
}

// Both must be in the stack, as the entries are used unchecked. With places 2 and 5 the objects
// trade z values and then entries; the places themselves stay put, so the vector remains sorted.
void ObjectStack::exchange(BaseObject* first, BaseObject* second)
{
    const qreal firstPlace = first->zValue();
    first->setZValue(second->zValue());
    second->setZValue(firstPlace);
    at(first->zValue())->second = first;
    at(second->zValue())->second = second;
}

#include "pages/ObjectStack.h"

#include "elements/content/CombineObject.h"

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
    const auto entry = object ? m_byPlace.find(object->zValue()) : m_byPlace.end();
    return entry != m_byPlace.end() && entry->second == object;
}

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
    m_byPlace.emplace(object->zValue(), object);
    m_byId.insert(object->objectId(), object);
    indexParts(*object, true);
}

void ObjectStack::remove(BaseObject* object)
{
    m_byPlace.erase(object->zValue());
    m_byId.remove(object->objectId(), object);
    indexParts(*object, false);
}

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

void ObjectStack::exchange(BaseObject* first, BaseObject* second)
{
    const qreal firstPlace = first->zValue();
    first->setZValue(second->zValue());
    second->setZValue(firstPlace);
    m_byPlace[first->zValue()] = first;
    m_byPlace[second->zValue()] = second;
}

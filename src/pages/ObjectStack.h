#pragma once

#include "elements/BaseObject.h"

#include <QMultiHash>

#include <map>

/// The objects that are on a page, from bottom to top and by id.
///
/// An object's z value is its place. It keeps it while it is off the page, so that an undone
/// deletion or a replay puts it back between the same neighbours.
class ObjectStack
{
public:
    ObjectList objects() const;
    int size() const { return int(m_byPlace.size()); }
    bool contains(const BaseObject* object) const;
    /// The lowest object of that id, or null.
    BaseObject* find(int id) const;

    /// A place above all that there have been.
    qreal reservePlace() { return ++m_top; }
    void insert(BaseObject* object);
    void remove(BaseObject* object);
    void exchange(BaseObject* first, BaseObject* second);

private:
    std::map<qreal, BaseObject*> m_byPlace;
    QMultiHash<int, BaseObject*> m_byId;
    qreal m_top = -1e12; // far below the teaching tools, and still counted exactly
};

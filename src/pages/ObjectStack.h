#pragma once

#include "elements/BaseObject.h"

#include <QMultiHash>

#include <utility>
#include <vector>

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
    /// The lowest object of that id or, when there is none, a part of that id of a group on the
    /// page; null when neither is there.
    BaseObject* find(int id) const;

    /// A place above all that there have been.
    qreal reservePlace() { return ++m_top; }
    void insert(BaseObject* object);
    void remove(BaseObject* object);
    void exchange(BaseObject* first, BaseObject* second);

private:
    /// Adds or takes out the parts of `object` if it is a group, and those of the groups among
    /// them.
    void indexParts(const BaseObject& object, bool add);

    using Placed = std::pair<qreal, BaseObject*>;
    /// The entry of that place, or where it would go.
    std::vector<Placed>::iterator at(qreal place);
    std::vector<Placed>::const_iterator at(qreal place) const;

    /// By place. Objects mostly come on top, and a tree would spend several times the room on each.
    std::vector<Placed> m_byPlace;
    QMultiHash<int, BaseObject*> m_byId;
    QMultiHash<int, BaseObject*> m_partsById; ///< a stored log names them too
    qreal m_top = -1e12; // far below the teaching tools, and still counted exactly
};

#pragma once

#include "pages/history/Command.h"

#include <QTransform>

#include <vector>

/// A turn or a scale of an object in its own coordinates, about `centre`. It multiplies the
/// object's handle scale by `handleFactor`.
struct LocalTurn
{
    QTransform linear;
    QPointF centre;
    double handleFactor = 1;
};

/// A part of a group and where it lies in the group, with the parts of a group among them.
struct HeldPart
{
    BaseObject* object;
    QTransform toGroup;
    std::vector<HeldPart> parts;
};

/// The objects and, since a record keeps the parts of its groups, theirs.
KeptObjects withTheirParts(const ObjectList& objects);

/// The parts of `object` as they lie in it now; none when it is no group.
std::vector<HeldPart> heldParts(const BaseObject& object);

/// What a page that no longer keeps a group holds of it: its kept parts, and theirs for each group
/// among them that is lost too.
ObjectList keptParts(const BaseObject& group, const KeptObjects& kept);

/// Steps of the parts of a lost group that place each kept one as `turn` placed it with the group,
/// following the parts of lost groups among them. Each step stands for one command of the log.
std::vector<CommandPtr> turnsOfParts(const std::vector<HeldPart>& parts, const LocalTurn& turn,
                                     const KeptObjects& kept);

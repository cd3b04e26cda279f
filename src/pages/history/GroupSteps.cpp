#include "pages/history/GroupSteps.h"

#include "elements/content/CombineObject.h"
#include "pages/history/GeometryCommands.h"

#include <QtMath>

#include <cmath>

namespace {
constexpr double kNoAngle = 1e-9;  // degrees
constexpr double kNoScale = 1e-12; // of a factor

/// A linear map as it is carried out: turned by `first`, scaled along the axes, turned by `last`.
struct TurnSteps
{
    double first = 0;
    double sx = 1;
    double sy = 1;
    double last = 0;
    QPointF centre;

    bool operator==(const TurnSteps& other) const
    {
        return first == other.first && sx == other.sx && sy == other.sy && last == other.last
               && centre == other.centre;
    }
};

double normalAngle(double degrees)
{
    const double angle = std::remainder(degrees, 360.0);
    return std::abs(angle) < kNoAngle ? 0 : angle;
}

/// Splits `turn` into the turns and the scale that the log's commands know. The scale along the
/// first axis is the handle factor wherever the map allows it, so that handles and erasers keep
/// their size on the part as they had it through the group.
TurnSteps stepsOf(const LocalTurn& turn)
{
    const QTransform& map = turn.linear;
    TurnSteps steps;
    steps.centre = turn.centre;
    if (map.m12() == 0 && map.m21() == 0) {
        steps.sx = map.m11();
        steps.sy = map.m22();
        return steps;
    }
    // With points as columns, the map is rotation(theta) * diag(s1, s2) * rotation(phi), and a
    // point meets rotation(phi) first.
    const double a = map.m11();
    const double b = map.m21();
    const double c = map.m12();
    const double d = map.m22();
    const double e = (a + d) / 2;
    const double f = (a - d) / 2;
    const double g = (c + b) / 2;
    const double h = (c - b) / 2;
    const double q = std::hypot(e, h);
    const double r = std::hypot(f, g);
    const double sum = std::atan2(h, e);
    // Without a scale along turned axes, as for a plain turn, one turn does it all.
    const double difference = r == 0 ? -sum : std::atan2(g, f);
    double theta = qRadiansToDegrees((sum + difference) / 2);
    double phi = qRadiansToDegrees((sum - difference) / 2);
    double s1 = q + r;
    double s2 = q - r;
    if (std::abs(s2 - turn.handleFactor) < std::abs(s1 - turn.handleFactor)) {
        // A quarter turn each way exchanges the axes.
        std::swap(s1, s2);
        theta += 90;
        phi -= 90;
    }
    steps.first = normalAngle(phi);
    steps.sx = std::abs(s1 - 1) < kNoScale ? 1 : s1;
    steps.sy = std::abs(s2 - 1) < kNoScale ? 1 : s2;
    steps.last = normalAngle(theta);
    return steps;
}

/// `turn`, made in a group, as it is made in the coordinates of a part that lies there so.
LocalTurn seenFrom(const LocalTurn& turn, const QTransform& toGroup)
{
    const QTransform about = QTransform::fromTranslate(-turn.centre.x(), -turn.centre.y())
                             * turn.linear
                             * QTransform::fromTranslate(turn.centre.x(), turn.centre.y());
    const QTransform inPart = toGroup * about * toGroup.inverted();
    return {QTransform(inPart.m11(), inPart.m12(), inPart.m21(), inPart.m22(), 0, 0),
            toGroup.inverted().map(turn.centre), turn.handleFactor};
}

struct Share
{
    TurnSteps steps;
    ObjectList objects;
};

void gather(const std::vector<HeldPart>& parts, const LocalTurn& turn, const KeptObjects& kept,
            std::vector<Share>& shares)
{
    for (const HeldPart& part : parts) {
        const LocalTurn own = seenFrom(turn, part.toGroup);
        if (!kept.contains(part.object)) {
            gather(part.parts, own, kept, shares);
            continue;
        }
        const TurnSteps steps = stepsOf(own);
        auto share = std::find_if(shares.begin(), shares.end(),
                                  [&steps](const Share& other) { return other.steps == steps; });
        if (share == shares.end())
            share = shares.insert(shares.end(), {steps, {}});
        share->objects.append(part.object);
    }
}
} // namespace

KeptObjects withTheirParts(const ObjectList& objects)
{
    KeptObjects kept;
    for (const BaseObject* object : objects) {
        kept.insert(object);
        if (const auto* group = qobject_cast<const CombineObject*>(object))
            kept.unite(withTheirParts(group->parts()));
    }
    return kept;
}

std::vector<HeldPart> heldParts(const BaseObject& object)
{
    std::vector<HeldPart> held;
    if (const auto* group = qobject_cast<const CombineObject*>(&object)) {
        for (BaseObject* part : group->parts()) {
            const BaseObject::Placement placement = part->placement();
            held.push_back({part,
                            placement.transform
                                * QTransform::fromTranslate(placement.pos.x(), placement.pos.y()),
                            heldParts(*part)});
        }
    }
    return held;
}

ObjectList keptParts(const BaseObject& group, const KeptObjects& kept)
{
    ObjectList found;
    if (const auto* combine = qobject_cast<const CombineObject*>(&group)) {
        for (BaseObject* part : combine->parts()) {
            if (kept.contains(part))
                found.append(part);
            else
                found += keptParts(*part, kept);
        }
    }
    return found;
}

std::vector<CommandPtr> turnsOfParts(const std::vector<HeldPart>& parts, const LocalTurn& turn,
                                     const KeptObjects& kept)
{
    std::vector<Share> shares;
    gather(parts, turn, kept, shares);
    std::vector<CommandPtr> steps;
    for (const Share& share : shares) {
        const TurnSteps& step = share.steps;
        if (step.last != 0)
            steps.push_back(
                std::make_shared<RotateAtCommand>(share.objects, RotateAt{step.last, step.centre}));
        if (step.sx != 1 || step.sy != 1)
            steps.push_back(std::make_shared<ScaleAtCommand>(
                share.objects, ScaleAt{step.sx, step.sy, step.centre}));
        if (step.first != 0)
            steps.push_back(std::make_shared<RotateAtCommand>(share.objects,
                                                              RotateAt{step.first, step.centre}));
    }
    return steps;
}

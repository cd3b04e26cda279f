/*
 * Turns each step of a move, scale, turn, figure edit or erasure into a command and gathers the
 * commands until the gesture ends. The editing methods decide whether a step changes anything and
 * how its command is built. step() then lets the history prepare the objects, builds the command
 * on those it returns, executes it, has it recorded and queues it. commit() hands the queue to the
 * history as one UndoMacro.
 */
#include "pages/history/Gesture.h"

#include "pages/PageScene.h"
#include "pages/history/FigureCommands.h"
#include "pages/history/GeometryCommands.h"
#include "pages/history/InkCommands.h"
#include "pages/history/PageHistory.h"
#include "pages/history/UndoEntries.h"

#include <cmath>

namespace {
// Collects corners instead of using QRectF::united(), which passes over null rectangles: a 10 by
// 10 object at (0, 0) and one without size at (50, 50) give a 50 by 50 rectangle.
QRectF unitedOwnRect(const ObjectList& objects)
{
    QPolygonF corners;
    for (const BaseObject* object : objects)
        corners << object->rect().topLeft() << object->rect().bottomRight();
    return corners.boundingRect();
}

// NaN and infinity fail the second comparison, so neither reaches a command. Angles are held to
// the same limit as distances.
bool isShift(double amount)
{
    return amount != 0 && std::abs(amount) < RecordReader::kMaxCoordinate;
}

// Undo divides by the factors, so each must be a normal number: 0 or 1e-310 would have infinity as
// its opposite. Negative factors pass.
bool isScaling(double sx, double sy)
{
    return (sx != 1 || sy != 1) && std::isnormal(sx) && std::isnormal(sy);
}

template <typename Eraser>
ObjectList erasable(const ObjectList& objects)
{
    ObjectList found;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(found),
                 [](const BaseObject* object) { return Eraser::canErase(object->objectType()); });
    return found;
}
} // namespace

void Gesture::moveObjects(const ObjectList& objects, double dx, double dy, bool commit)
{
    step(isShift(std::hypot(dx, dy)), objects, commit, [=](const ObjectList& present) {
        return std::make_shared<MoveCommand>(present, Move{dx, dy});
    });
}

void Gesture::scaleObjects(const ObjectList& objects, double sx, double sy, bool commit)
{
    step(isScaling(sx, sy), objects, commit, [=](const ObjectList& present) -> CommandPtr {
        // The count is of the objects that prepareEdit() returned, not of those passed in. For
        // several, the corner is measured before the command changes them and stored in it, so
        // undo scales about the same point.
        if (present.size() == 1)
            return std::make_shared<ScaleCommand>(present, Scale{sx, sy});
        return std::make_shared<ScaleAtCommand>(present,
                                                ScaleAt{sx, sy, unitedOwnRect(present).topLeft()});
    });
}

void Gesture::rotateObjects(const ObjectList& objects, double angle, bool commit)
{
    step(isShift(angle), objects, commit, [=](const ObjectList& present) -> CommandPtr {
        if (present.size() == 1)
            return std::make_shared<RotateCommand>(present, Rotate{angle});
        return std::make_shared<RotateAtCommand>(present,
                                                 RotateAt{angle, unitedOwnRect(present).center()});
    });
}

void Gesture::scaleObjectAt(BaseObject* object, const QPointF& point, double sx, double sy,
                            bool commit)
{
    step(isScaling(sx, sy), {object}, commit, [=](const ObjectList& present) {
        return std::make_shared<ScaleAtCommand>(present, ScaleAt{sx, sy, point});
    });
}

void Gesture::rotateObjectAt(BaseObject* object, const QPointF& centre, double angle, bool commit)
{
    step(isShift(angle), {object}, commit, [=](const ObjectList& present) {
        return std::make_shared<RotateAtCommand>(present, RotateAt{angle, centre});
    });
}

void Gesture::moveFigurePoint(FigureObject* figure, int index, const QPointF& point, bool commit)
{
    // The builder runs before redo(), so figure->point(index) still gives the old position for
    // undo.
    step(point != figure->point(index), {figure}, commit, [=](const ObjectList&) {
        return std::make_shared<MoveAnglePoint>(figure, index, figure->point(index), point);
    });
}

void Gesture::pointEraseObjects(const ObjectList& objects, const QRectF& square, bool commit)
{
    // An erasure counts as a change even when the square meets nothing.
    step(true, erasable<PointEraserCommand>(objects), commit, [=](const ObjectList& present) {
        return std::make_shared<PointEraserCommand>(present, square);
    });
}

void Gesture::imageEraseObjects(const ObjectList& objects, const QRectF& square, bool commit)
{
    step(true, erasable<ImageEraserCommand>(objects), commit, [=](const ObjectList& present) {
        return std::make_shared<ImageEraserCommand>(present, square);
    });
}

void Gesture::step(bool changes, const ObjectList& objects, bool commit, const Builder& build)
{
    const ObjectList present = changes ? m_history.prepareEdit(objects) : ObjectList();
    if (!present.isEmpty()) {
        const CommandPtr command = build(present);
        command->redo();
        m_history.recordCmd(command);
        m_pendingCommands.push_back(command);
    }
    // Reached also when the step was left out, so a last call without movement still ends the
    // gesture.
    if (commit)
        this->commit();
}

bool Gesture::commit()
{
    if (m_pendingCommands.empty())
        return false;
    m_history.pushAndAnnounce(std::make_unique<UndoMacro>(std::exchange(m_pendingCommands, {})));
    return true;
}

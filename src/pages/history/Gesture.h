#pragma once

#include "pages/history/Command.h"

#include <vector>

class FigureObject;
class PageHistory;

/// A drag, a pinch, an erasure or an animation. Each step is executed and logged at once; the one
/// with `commit` set makes all of them one undo entry. A step that changes nothing is left out.
class Gesture : public QObject
{
    Q_OBJECT

public:
    Gesture(PageScene& page, PageHistory& history) : m_page(page), m_history(history) {}

    void moveObjects(const ObjectList& objects, double dx, double dy, bool commit);
    /// About the top left corner of the objects' own rectangles.
    void scaleObjects(const ObjectList& objects, double sx, double sy, bool commit);
    /// About the centre of the objects' own rectangles.
    void rotateObjects(const ObjectList& objects, double angle, bool commit);
    void scaleObjectAt(BaseObject* object, const QPointF& point, double sx, double sy, bool commit);
    void rotateObjectAt(BaseObject* object, const QPointF& centre, double angle, bool commit);
    void moveFigurePoint(FigureObject* figure, int index, const QPointF& point, bool commit);
    void pointEraseObjects(const ObjectList& objects, const QRectF& square, bool commit);
    void imageEraseObjects(const ObjectList& objects, const QRectF& square, bool commit);

    /// Ends the gesture. False when it had no steps.
    bool commit();

private:
    using Builder = std::function<CommandPtr(const ObjectList&)>;
    void step(bool changes, const ObjectList& objects, bool commit, const Builder& build);

    PageScene& m_page;
    PageHistory& m_history;
    std::vector<CommandPtr> m_pendingCommands;
};

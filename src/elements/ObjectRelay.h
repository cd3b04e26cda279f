#pragma once

#include "elements/Linker.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

class BaseObject;

/// Carries what the objects of a page ask of it. The page listens to its relay once, where
/// connections to each of its objects would take more room than a stroke's points.
class ObjectRelay : public QObject
{
    Q_OBJECT

signals:
    // `undo` is false for each step of a gesture, and true for the neutral step that ends it.
    void moveEx(BaseObject* obj, double dx, double dy, bool undo);
    void scaleEx(BaseObject* obj, double sx, double sy, bool undo);
    void rotateEx(BaseObject* obj, double angle, bool undo);
    void scaleAt(BaseObject* obj, const QPointF& ptCenter, double sx, double sy, bool undo);
    void rotateAt(BaseObject* obj, const QPointF& ptCenter, double angle, bool undo);

    void popMenu(BaseObject* obj, const QPoint& pt);
    void openLinker(LinkerType linkerType, const QString& linker);
    void selectedChange();

    /// Surround a change that the teacher makes to the object's record without a command, such as
    /// unlocking it or editing a cell, so that a replay doesn't take it back and it gets saved.
    void aboutToChange(BaseObject* obj);
    void contentChanged(BaseObject* obj);
};

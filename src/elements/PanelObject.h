#pragma once

#include "elements/BoxObject.h"

/// An object with controls on it. Scaling resizes its rectangle, so that they keep their size.
class PanelObject : public BoxObject
{
    Q_OBJECT

public:
    /// The top-left corner stays, whatever the centre.
    void scaleAtPoint(const QPointF& centre, double sx, double sy) override;

protected:
    using BoxObject::BoxObject;

    bool dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to) override;
    void releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event) override;
};

#pragma once

#include "elements/BaseObject.h"

/// An object whose content fills its rectangle. It is hit inside its outline, and on its handles
/// too while it is selected.
class BoxObject : public BaseObject
{
    Q_OBJECT

public:
    void setRect(const QRectF& rect) override;
    QPainterPath shape() const override;

protected:
    using BaseObject::BaseObject;

    QRectF contentBounds() const override;
};

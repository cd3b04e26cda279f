#pragma once

#include "elements/strokes/CurveObject.h"

/// A stroke of the highlighter. It lets the page show through, whatever colour it is given.
class TransparentCurve : public CurveObject
{
    Q_OBJECT

public:
    explicit TransparentCurve(QGraphicsItem* parent = nullptr);

    void setColor(const QColor& color) override;

protected:
    QPen pen() const override;
};

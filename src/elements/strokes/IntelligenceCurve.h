#pragma once

#include "elements/strokes/CurveObject.h"

/// A stroke of the intelligent pen. Once finished, it asks to be replaced by the shape it
/// resembles.
class IntelligenceCurve : public CurveObject
{
    Q_OBJECT

public:
    explicit IntelligenceCurve(QGraphicsItem* parent = nullptr);

    /// It leaves a figure in its place.
    bool joinsThePage() const override { return false; }

    void finish() override;

signals:
    void figureRecognize(IntelligenceCurve* obj);
};

#pragma once

#include "elements/strokes/CurveObject.h"

/// A stroke of the soft pen: thin where it was drawn fast, thick where slowly.
class SoftCurve : public CurveObject
{
    Q_OBJECT

public:
    explicit SoftCurve(QGraphicsItem* parent = nullptr);

    Smoothing smoothing() const override { return Smoothing::Trailing; }
    double minStep() const override { return 3; }

protected:
    QPen pen() const override;
    void drawWhole(QPainter& painter) override;
    void drawSegments(QPainter& painter, int first) override;

private:
    void followSpeed(int from, int to);

    double m_runningWidth = 0;
};

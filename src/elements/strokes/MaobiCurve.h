#pragma once

#include "elements/strokes/CurveObject.h"
#include "elements/strokes/PackedPoint.h"

/// A stroke of the brush pen. Its points are packed, each with the width of the brush there.
class MaobiCurve : public CurveObject
{
    Q_OBJECT

public:
    explicit MaobiCurve(QGraphicsItem* parent = nullptr);

    // Its widths must not be averaged.
    Smoothing smoothing() const override { return Smoothing::None; }
    bool hasWidthsInPoints() const override { return true; }

    void addPoint(const QPointF& point) override;
    void load(RecordReader& in) override;

protected:
    double inkWidth() const override { return std::max<double>(m_penWidth, m_widest); }
    QPointF positionAt(int index) const override { return unpackPoint(m_points.at(index)); }
    void drawWhole(QPainter& painter) override;
    void drawSegments(QPainter& painter, int first) override;

private:
    int m_widest = 0;
    int m_lastWidth = 0;
};

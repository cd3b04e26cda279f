#pragma once

#include "elements/strokes/PictureCurve.h"

/// A stroke of the stamp pen: a picture at even distances along the way of the pen.
class ObjectCurve : public PictureCurve
{
    Q_OBJECT

public:
    explicit ObjectCurve(QGraphicsItem* parent = nullptr);

    Smoothing smoothing() const override { return Smoothing::Trailing; }
    double minStep() const override { return 3; }

    using PictureCurve::setPixmap;
    void setPixmap(const StoredPicture& picture) override;
    /// The picture decides the width, whatever is asked for.
    void setPenWidth(double width) override;
    void addPoint(const QPointF& point) override;

protected:
    int fewestPoints() const override { return 1; }
    void drawWhole(QPainter& painter) override;
    void drawSegments(QPainter& painter, int first) override;

private:
    void addStamp(const QPointF& point);
};

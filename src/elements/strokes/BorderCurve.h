#pragma once

#include "elements/strokes/CurveObject.h"

/// A stroke of the outlined pen: its colour inside a yellow and a green border.
class BorderCurve : public CurveObject
{
    Q_OBJECT

public:
    explicit BorderCurve(QGraphicsItem* parent = nullptr);

    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

protected:
    double inkWidth() const override { return 3 * m_penWidth; }
    void drawWhole(QPainter& painter) override;
    void drawSegments(QPainter& painter, int first) override;

private:
    QColor m_borderColor = Qt::yellow; ///< part of the record; the borders have fixed colours
};

#pragma once

#include "pages/tools/Instrument.h"
#include "pages/tools/Markings.h"

/// A set square with its right angle at the top left. Both legs have a scale and are drawn along;
/// the marked corners at their far ends pull them longer.
class Triangles : public Instrument
{
    Q_OBJECT

public:
    Triangles();

    void placeOn(const QSize& page) override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

protected:
    Grab hitTest(const QPointF& pos) override;
    QList<QPointF> handles() const override;
    void paintInstrument(QPainter& painter) override;

private:
    void buildGeometry(const QSizeF& wanted);
    QPainterPath triangle() const;
    /// The angle at the far end of the top leg, in degrees.
    double topAngle() const;
    QPointF closeCentre() const;
    QPointF rotateCentre() const;

    QRect m_body; ///< three of its corners are the triangle's
    Markings m_scales;
};

#pragma once

#include "pages/tools/Instrument.h"

#include <QImage>

#include <array>

class Markings;

/// A half or a full circle with a degree scale and two arms whose angle it shows. From the centre
/// outwards its rings slide it, turn it, scale it and draw a figure.
///
/// A reading is in degrees, clockwise from nine o'clock.
class Protractor : public Instrument
{
    Q_OBJECT

public:
    Protractor();

    /// The angle between the arms.
    QString angleText() const;

    void placeOn(const QSize& page) override;
    void releaseDecoded() const override { m_cache = {}; }
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

protected:
    Grab hitTest(const QPointF& pos) override;
    QList<QPointF> handles() const override;
    void paintInstrument(QPainter& painter) override;

private:
    enum class Figure { Arc, Sector, Angle };

    void buildGeometry(int side);
    QPointF centre() const { return rect().center(); }
    double radius() const { return m_body.width() / 2.0; }
    QPointF pointAt(double reading, double distance) const;
    QLineF arm(size_t index) const;
    /// The circle about the centre, or its upper half.
    QPainterPath disc(double discRadius) const;
    QPointF menuCentre() const;

    Grab armGrab(size_t index);
    Grab scaleGrab();
    Grab rimGrab(const QPointF& pos);
    QPainterPath figure(double start, double sweep) const;
    void popUpMenu(const QPoint& screenPos);

    Markings degreeScale() const;
    void renderCache(int density);

    QRect m_body;
    bool m_isFullCircle = false;
    std::array<double, 2> m_readings{0, 90};
    Figure m_figure = Figure::Arc;
    double m_sweep = 0;     ///< of the figure being traced, clockwise
    mutable QImage m_cache; ///< all that doesn't move with the arms
};

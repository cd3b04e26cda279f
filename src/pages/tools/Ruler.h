#pragma once

#include "pages/tools/Instrument.h"
#include "pages/tools/Markings.h"

#include <array>

/// A ruler with a centimetre scale along the edge that is drawn along, and two markers whose
/// distance it shows.
class Ruler : public Instrument
{
    Q_OBJECT

public:
    Ruler();

    /// The distance between the markers, in centimetres.
    QString lengthText() const;

    void placeOn(const QSize& page) override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

protected:
    Grab hitTest(const QPointF& pos) override;
    QList<QPointF> handles() const override;
    void paintInstrument(QPainter& painter) override;

private:
    /// From the right end.
    enum class Handle { Stretch, Rotate, Close };

    void buildGeometry(double width);
    QPointF centreOf(Handle handle) const;
    QPainterPath pathOf(Handle handle) const;
    QPointF knobCentre(size_t marker) const;
    QRectF lengthBox() const;

    QRect m_body;
    Markings m_scale;
    std::array<double, 2> m_markerX{};
    bool m_showsLength = true;
};

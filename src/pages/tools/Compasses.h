#pragma once

#include "pages/tools/Instrument.h"

/// A pair of compasses. The knob turns them about the needle, the handle on the pencil leg opens
/// them, and the pencil draws an arc.
class Compasses : public Instrument
{
    Q_OBJECT

public:
    Compasses();

    // In item coordinates
    QPointF needleTip() const { return m_needleTip; }
    QPointF pencilTip() const { return m_pencilTip; }

    void placeOn(const QSize& page) override;
    void fitPage(const QSize& page) override;

protected:
    Grab hitTest(const QPointF& pos) override;
    QList<QPointF> handles() const override;
    void paintInstrument(QPainter& painter) override;
    void ungrabMouseEvent(QEvent* event) override;

private:
    void buildGeometry();
    /// Closes each leg by that many degrees; a negative angle opens them.
    void turnLegs(double angle);
    Grab openGrab();
    Grab pencilGrab();
    QRectF radiusLabelBox() const;
    void paintRadius(QPainter& painter) const;

    double m_legAngle = 10; ///< outwards from the axis
    double m_sweep = 0;     ///< of the arc being drawn, clockwise
    bool m_showsRadius = false;

    QPainterPath m_knob;
    QPainterPath m_head;
    QPainterPath m_needleLeg;
    QPainterPath m_pencilLeg;
    QPainterPath m_handle;
    QPainterPath m_pencil;
    QPainterPath m_icons;
    QPointF m_closeCentre;
    QPointF m_pencilHinge;
    QPointF m_needleTip;
    QPointF m_pencilTip;
};

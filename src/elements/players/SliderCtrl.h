#pragma once

#include <QGraphicsWidget>

/// The position slider of a sound or a video. It reports a drag once, when it is let go.
class SliderCtrl : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit SliderCtrl(int sliderID, QGraphicsItem* parent = nullptr);

    double value() const { return m_value; }
    void setRange(double minimum, double maximum);
    /// Passed over while the handle is held, so that a playing clip doesn't pull it away.
    void setValue(double value);
    /// In the parent's coordinates. The handle is as wide as the slider is high.
    void setRect(const QRectF& rect) { setGeometry(rect); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF boundingRect() const override;

signals:
    void sliderChanged(int sliderID, double value);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    /// The line that the handle's centre moves on.
    QLineF track() const;

    int m_sliderID;
    double m_minimum = 0;
    double m_maximum = 10;
    double m_value = 0;
};

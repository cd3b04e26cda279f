#pragma once

#include "pages/tools/CoverTool.h"

/// A cover over the whole page with one opening. The band around the opening resizes it; a drag
/// anywhere else moves it.
class SearchLight : public CoverTool
{
    Q_OBJECT

public:
    SearchLight();

    QRectF opening() const { return m_opening; }

    /// Also puts the opening back in the middle.
    void fitPage(const QSize& page) override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    Grab hitTest(const QPointF& pos) override;
    void clicked(Button id) override;

private:
    enum class Shape { Square = 0, Round = 1 };

    QRectF ring() const;
    QPainterPath shapeIn(const QRectF& box) const;
    QRectF resizedOpening(const Step& step) const;
    void setOpening(const QRectF& opening);

    QRectF m_opening;
    Shape m_shape = Shape::Square;
};

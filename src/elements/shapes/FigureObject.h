#pragma once

#include "elements/BaseObject.h"
#include "elements/shapes/FigureKind.h"
#include "foundation/records/StoredPicture.h"

struct FigureOutline;

/// A plane figure, a solid or a free-form path. While it is selected, its vertices can be dragged
/// and show their angles and the lengths of the sides.
class FigureObject : public BaseObject
{
    Q_OBJECT

public:
    explicit FigureObject(QGraphicsItem* parent = nullptr);

    FigureKind figureKind() const { return m_kind; }
    void setFigure(FigureKind kind, const QRectF& rect);
    /// Makes it a free-form figure.
    void setPath(const QPainterPath& path);

    const QPolygonF& vertices() const { return m_vertices; }
    QPointF point(int index) const { return m_vertices.value(index); }
    /// Moves a vertex, or adds one if the index is beyond the last. The figure becomes the line
    /// through its vertices.
    void setPoint(int index, const QPointF& point);

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);

    /// Builds the figure anew in that rectangle, if it is of a kind that a rectangle describes.
    void setRect(const QRectF& rect) override;
    void setPenWidth(double width) override;
    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    HandleCode hitHandle(const QPointF& point) const override;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    /// `pt` is in item coordinates; `undo` is true for the step that ends the drag.
    void moveAnglePoint(FigureObject* obj, int index, const QPointF& pt, bool undo);

protected:
    QRectF contentBounds() const override;
    QPainterPath buildHandlePath(int handleSize) const override;
    bool dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to) override;
    void releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event) override;

private:
    void setOutline(FigureKind kind, const FigureOutline& outline);
    double vertexRadius() const;
    void paintMeasures(QPainter& painter) const;

    FigureKind m_kind = FigureKind::Rectangle;
    QColor m_fillColor{0, 0, 0, 0};
    StoredPicture m_fillPixmap; ///< part of the record, but not painted
    QPolygonF m_vertices;
};

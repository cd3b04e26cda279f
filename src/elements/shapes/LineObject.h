/*
 * Declares an item whose shape follows from a kind and two end points. Both are set through
 * setLine(), which rebuilds the inherited path and rectangle, while load() reads them from a
 * record. The overridden handle and icon methods place everything relative to the line instead of
 * the corners of a rectangle.
 */
#pragma once

#include "elements/BaseObject.h"
#include "elements/shapes/LineKind.h"

/// A straight line, an arrow or a connector between two ends, which can be dragged.
class LineObject : public BaseObject
{
    Q_OBJECT

public:
    explicit LineObject(QGraphicsItem* parent = nullptr);

    LineKind lineKind() const { return m_kind; }
    QLineF line() const { return m_line; }
    void setLine(LineKind kind, const QPointF& p1, const QPointF& p2);
    void setEndPoint(const QPointF& point);

    /// Does nothing: the rectangle follows the ends.
    void setRect(const QRectF&) override {}
    void setPenWidth(double width) override;
    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    HandleCode hitHandle(const QPointF& point) const override;
    QRectF menuHandleRect(int size) const override;
    QRectF linkerIconRect(int size) const override;
    QRectF lockIconRect(int size) const override;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF contentBounds() const override;
    QPainterPath buildHandlePath(int handleSize) const override;
    QPainterPath touchArea() const override;
    bool dragHandle(const HandlePress& press, const QPointF& from, const QPointF& to) override;
    void releaseHandle(const HandlePress& press, const QGraphicsSceneMouseEvent& event) override;

private:
    QPainterPath buildPath() const;
    QRectF squareAt(const QPointF& centre, int size) const;

    LineKind m_kind = LineKind::Straight;
    // The order of the ends matters: an arrow points at the second, and the menu and link icons
    // stand beside that one.
    QLineF m_line;
};

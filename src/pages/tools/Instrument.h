#pragma once

#include "pages/tools/BaseTool.h"

/// A tool of the geometry set: it is slid and turned over the page, and drawn along. Sliding and
/// turning change its transform, never its position.
class Instrument : public BaseTool
{
    Q_OBJECT

public:
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

signals:
    // What the teacher has drawn, in scene coordinates.
    void addLine(const QPointF& pt1, const QPointF& pt2);
    void addFigure(const QPainterPath& path);

protected:
    static constexpr QRgb kBodyColor = qRgba(250, 250, 200, 180);
    static constexpr int kKnobRadius = 8;

    using BaseTool::BaseTool;

    /// The painter comes with antialiasing and a thin black pen.
    virtual void paintInstrument(QPainter& painter) = 0;
    static void paintBody(QPainter& painter, const QPainterPath& body);
    /// A line with a knob at its end.
    static void paintPin(QPainter& painter, const QLineF& line, const QColor& color);

    /// Reads a QRect and brings it within the size that a tool may have.
    static QRect readBody(RecordReader& in);

    Grab slideGrab();
    Grab turnGrab(const QPointF& pivot);
    Grab closeGrab();
    /// Draws a line along the edge that runs through `start` in that direction.
    Grab lineGrab(const QPointF& start, Qt::Orientation direction);
    /// Shows the path that `trace` makes of each step; the last one becomes a figure.
    Grab figureGrab(const std::function<QPainterPath(const Step&)>& trace);

    /// The degrees, clockwise, by which the step went round the pivot the shorter way.
    static double sweptAngle(const Step& step, const QPointF& pivot);
    /// Applies `change` about a point of the item, unless that would make the tool unusable.
    void transformAbout(const QPointF& pivot, const QTransform& change);

    void ungrabMouseEvent(QEvent* event) override;

private:
    void setPreview(const QPainterPath& preview);

    QPainterPath m_preview;
};

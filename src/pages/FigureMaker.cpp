#include "pages/FigureMaker.h"

#include "elements/geometry/PlaneGeometry.h"
#include "elements/geometry/ShapeRecognizer.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/LineObject.h"
#include "elements/shapes/TableObject.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"

#include <cmath>

namespace {
FigureKind kindOf(ShapeName name)
{
    if (name == ShapeName::Triangle)
        return FigureKind::Triangle;
    return name == ShapeName::Polygon || name == ShapeName::Rectangle ? FigureKind::Polygon
                                                                      : FigureKind::FreeForm;
}

QPainterPath linePath(const RecognizedShape& shape)
{
    const QPointF tail = shape.points.at(0);
    const QPointF tip = shape.points.at(1);
    QPainterPath path(tail);
    path.lineTo(tip);
    if (shape.name == ShapeName::LineArrow) {
        const auto wings = arrowHead(tail, tip, shape.value1, shape.value2);
        path.lineTo(wings[0]);
        path.moveTo(tip);
        path.lineTo(wings[1]);
    }
    return path;
}

QPainterPath ellipsePath(const QList<QPointF>& points)
{
    constexpr double kCircleTolerance = 0.05;
    const double halfWidth = lineLength(points.at(1), points.at(2)) / 2;
    const double halfHeight = lineLength(points.at(3), points.at(4)) / 2;
    const bool isCircle = std::abs(halfWidth - halfHeight) < kCircleTolerance * halfHeight;
    QPainterPath path;
    path.addEllipse(points.at(0), isCircle ? halfHeight : halfWidth, halfHeight);
    return path;
}
} // namespace

std::unique_ptr<FigureObject> FigureMaker::createFigure(FigureKind kind, const QRectF& rect,
                                                        Look look) const
{
    const DrawingSettings& settings = m_page.settings();
    const bool usePen = look == Look::Pen;
    auto figure = std::make_unique<FigureObject>();
    figure->setColor(usePen ? settings.penColor : settings.figureColor);
    figure->setLineStyle(usePen ? settings.lineStyle : settings.shapeLineStyle);
    figure->setPenWidth(usePen ? settings.penWidth : settings.figureWidth);
    figure->setFillColor(settings.figureFillColor);
    figure->setFigure(kind, rect);
    return figure;
}

std::unique_ptr<LineObject> FigureMaker::createLine(LineKind kind, const QPointF& p1,
                                                    const QPointF& p2) const
{
    const DrawingSettings& settings = m_page.settings();
    auto line = std::make_unique<LineObject>();
    line->setColor(settings.lineColor);
    line->setLineStyle(settings.shapeLineStyle);
    line->setPenWidth(settings.lineWidth);
    line->setLine(kind, p1, p2);
    return line;
}

std::unique_ptr<TableObject> FigureMaker::createTable(const QPointF& corner) const
{
    auto table = std::make_unique<TableObject>();
    table->setColor(m_page.settings().penColor);
    table->setRect({corner, QSizeF(0, 0)});
    return table;
}

void FigureMaker::figureRecognize(const QList<QPointF>& points)
{
    const std::optional<RecognizedShape> shape = recognizeShape(points);
    if (!shape)
        return;
    auto figure = createFigure(kindOf(shape->name), {}, Look::Pen);
    if (shape->name == ShapeName::Beeline || shape->name == ShapeName::LineArrow) {
        figure->setPath(linePath(*shape));
    } else if (shape->name == ShapeName::Ellipse) {
        figure->setPath(ellipsePath(shape->points));
        figure->rotateBy(-shape->value1);
    } else {
        for (int i = 0; i < shape->points.size(); ++i)
            figure->setPoint(i, shape->points.at(i));
    }
    m_editor.pushAddObject(std::move(figure));
}

void FigureMaker::addCircumcircle(const FigureObject& triangle)
{
    addCircle(triangle, circumcircleRect);
}

void FigureMaker::addIncircle(const FigureObject& triangle)
{
    addCircle(triangle, incircleRect);
}

void FigureMaker::addCircle(const FigureObject& triangle, CircleFinder find)
{
    const auto corner = [&triangle](int index) {
        return triangle.mapToScene(triangle.point(index));
    };
    const std::optional<QRectF> square = find(corner(0), corner(1), corner(2));
    if (!square)
        return;
    QPainterPath path;
    path.addEllipse(*square);
    auto circle = createFigure(FigureKind::FreeForm, {}, Look::Figure);
    circle->setPath(path);
    m_editor.pushAddObject(std::move(circle));
}

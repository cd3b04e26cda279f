#pragma once

#include "elements/shapes/FigureKind.h"
#include "elements/shapes/LineKind.h"

#include <QList>
#include <QRectF>

#include <memory>
#include <optional>

class FigureObject;
class LineObject;
class PageEditor;
class PageScene;
class TableObject;

/// Makes figures, lines and tables with a page's drawing settings.
class FigureMaker
{
public:
    /// Whose colour, width and line style a figure takes.
    enum class Look { Figure, Pen };

    FigureMaker(const PageScene& page, PageEditor& editor) : m_page(page), m_editor(editor) {}

    // These are not on the page yet.
    std::unique_ptr<FigureObject> createFigure(FigureKind kind, const QRectF& rect,
                                               Look look) const;
    std::unique_ptr<LineObject> createLine(LineKind kind, const QPointF& p1,
                                           const QPointF& p2) const;
    std::unique_ptr<TableObject> createTable(const QPointF& corner) const;

    /// Adds the figure that the intelligent pen's stroke resembles, if any.
    void figureRecognize(const QList<QPointF>& points);

    // A triangle that has been flattened into a line has neither circle.
    void addCircumcircle(const FigureObject& triangle);
    void addIncircle(const FigureObject& triangle);

private:
    using CircleFinder = std::optional<QRectF> (*)(const QPointF&, const QPointF&, const QPointF&);
    void addCircle(const FigureObject& triangle, CircleFinder find);

    const PageScene& m_page;
    PageEditor& m_editor;
};

#include "shell/toolbar/FigurePanel.h"

#include "shell/toolbar/MainToolbar.h"

namespace {
constexpr CommandButton kLines[] = {
    {"toolButton_line1", "直线", "line_beeline.png", ActionId::StraightLine, "Straight Line"},
    {"toolButton_line2", "箭头", "line_arrow.png", ActionId::Arrow, "Arrow"},
    {"toolButton_line3", "圆弧", "line_arc.png", ActionId::Arc, "Arc"},
    {"toolButton_line4", "折线", "line_polyline1.png", ActionId::Polyline1, "Polyline 1"},
    {"toolButton_line5", "折线", "line_polyline2.png", ActionId::Polyline2, "Polyline 2"},
    {"toolButton_line6", "折线", "line_polyline3.png", ActionId::Polyline3, "Polyline 3"},
};
constexpr CommandButton kFlatFigures[] = {
    {"toolButton_figure1", "三角形", "82.png", ActionId::Triangle, "Triangle"},
    {"toolButton_figure2", "矩形", "81.png", ActionId::Quadrilateral, "Rectangle"},
    {"toolButton_figure3", "正方形", "81.png", ActionId::Square, "Square"},
    {"toolButton_figure4", "圆形", "73.png", ActionId::Circle, "Circle"},
    {"toolButton_figure5", "椭圆", "71.png", ActionId::Ellipse, "Ellipse"},
    {"toolButton_figure6", "五边形", "74.png", ActionId::Pentagon, "Pentagon"},
    {"toolButton_figure7", "五角星", "76.png", ActionId::Star, "Star"},
    {"toolButton_figure8", "六边形", "77.png", ActionId::Hexagon, "Hexagon"},
};
constexpr CommandButton kSolids[] = {
    {"toolButton_figure9", "正方体", "79.png", ActionId::Cube, "Cube"},
    {"toolButton_figure10", "圆柱体", "80.png", ActionId::Cylinder, "Cylinder"},
    {"toolButton_figure11", "圆锥", "78.png", ActionId::Cone, "Cone"},
    {"toolButton_figure12", "三棱锥", "72.png", ActionId::TriangularPyramid, "Triangular Pyramid"},
    {"toolButton_figure13", "四棱锥", "75.png", ActionId::SquarePyramid, "Square Pyramid"},
};
} // namespace

std::vector<ButtonRow> FigurePanel::kindRows()
{
    return {kLines, kFlatFigures, kSolids};
}

FigurePanel::FigurePanel(MainToolbar& toolbar) : ValuePanel(toolbar, "label_figure", {651, 661})
{
    addKinds(" 图形", {kLines, kFlatFigures, kSolids},
             [this](ActionId kind) { m_lastFigureId = kind; });
    fillWithColors(
        addRow(" 颜色"), "toolButton_figure_color", {kPlum, kViolet},
        [this](const QColor& color) {
            emit changeFigureColor(color);
            emit changeLineColor(color);
        },
        [this](const QColor& color) { emit changeFigureColor(color); });
    addWidths("toolButton_figure_width", {1, 2, 3, 5, 9, 15, 20, 30}, [this](int width) {
        emit changeFigureWidth(width);
        emit changeLineWidth(width);
    });
    addLineStyles("toolButton_figure_style",
                  {ActionId::FigureSolid, ActionId::FigureDash, ActionId::FigureDot,
                   ActionId::FigureDashDot, ActionId::FigureDashDotDot});
    addTransparencies("toolButton_figure_trans", [this](int percent) {
        emit changeFigureTrans(percent);
        emit changeLineTrans(percent);
    });
}

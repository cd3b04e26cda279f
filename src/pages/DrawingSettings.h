#pragma once

#include "elements/LineStyle.h"
#include "elements/shapes/FigureKind.h"
#include "elements/shapes/LineKind.h"

#include <QColor>
#include <QPixmap>

/// How the strokes, figures and lines that are drawn from now on will look.
struct DrawingSettings
{
    QColor penColor = Qt::black;
    int penWidth = 3;
    LineStyle lineStyle = LineStyle::Solid;
    QPixmap penTexture;
    QPixmap penObject;

    FigureKind figureKind{};
    QColor figureColor = Qt::black;
    QColor figureFillColor{0, 0, 0, 0};
    int figureWidth = 3;

    LineKind lineKind{};
    QColor lineColor = Qt::black;
    int lineWidth = 3;

    LineStyle shapeLineStyle = LineStyle::Solid; ///< of figures and lines
};

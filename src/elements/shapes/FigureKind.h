#pragma once

/// What a figure shows, as its record and the tool bar number it.
enum class FigureKind {
    Rectangle = 0,
    Square = 1,
    Ellipse = 2,
    Circle = 3,
    Triangle = 4,
    RightTriangle = 5,
    Star = 6,
    Pentagon = 7,
    Hexagon = 8,
    Rhombus = 9,
    BlockArrow = 10,
    Parallelogram = 11,
    Cuboid = 13,
    Cone = 14,
    Cylinder = 15,
    TriangularPyramid = 16,
    SquarePyramid = 17,
    FreeForm = 21, ///< a given path, or an open line through given vertices
    Polygon = 22,  ///< a closed line through given vertices
};

/*
 * Numbers the pointer's modes and converts between pens and stroke types by a plain cast, so a
 * pen's value must stay equal to that of its ObjectType.
 */
#pragma once

#include "elements/ObjectType.h"

/// What the pointer does on a page. A pen's number is that of the strokes it draws.
enum class ToolMode {
    Pencil = 2,
    TexturePen = 3,
    BorderPen = 4,
    SoftPen = 5,
    Highlighter = 6,
    ObjectPen = 7,
    IntelligentPen = 8,
    TwoPens = 9,
    Figure = 11,
    Line = 12,
    Table = 17,
    Idle = 18,
    Select = 20,
    ObjectEraser = 21,
    PointEraser = 23,
    LargePointEraser = 24,
    PictureEraser = 25,
    FreeMove = 26,
    BrushPen = 32,
};

constexpr ObjectType strokeTypeOf(ToolMode pen)
{
    return static_cast<ObjectType>(pen);
}

constexpr ToolMode penModeOf(ObjectType stroke)
{
    return static_cast<ToolMode>(stroke);
}

inline bool isPenMode(ToolMode mode)
{
    // Takes any mode, not just pens: the number is read as an object type, and isCurveType()
    // decides.
    return isCurveType(strokeTypeOf(mode));
}

constexpr bool isEraserMode(ToolMode mode)
{
    return mode == ToolMode::ObjectEraser || mode == ToolMode::PointEraser
           || mode == ToolMode::LargePointEraser || mode == ToolMode::PictureEraser;
}

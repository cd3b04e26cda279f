#pragma once

/// The class of a board object, as the first field of its record names it.
enum class ObjectType {
    Base = 1,
    Curve = 2,
    TextureCurve = 3,
    BorderCurve = 4,
    SoftCurve = 5,
    TransparentCurve = 6,
    ObjectCurve = 7,
    IntelligenceCurve = 8,
    TwoPenCurve = 9,
    Figure = 11,
    Line = 12,
    Image = 13,
    Text = 14,
    Linker = 15,
    Audio = 16,
    Table = 17,
    Combine = 19,
    Math = 27,
    Video = 28,
    Flash = 29,
    Url = 30,
    ImageWindow = 31,
    MaobiCurve = 32,
    Opengl = 33,
};

/// Whether objects of that type are pen strokes, as the table of pens says.
bool isCurveType(ObjectType type);

#pragma once

/// How a line gets from one end to the other, as its record and the tool bar number it.
enum class LineKind {
    Straight = 0,
    Arrow = 1,
    Curved = 2,
    Elbow = 3,
    ThreeSegment = 4,
    TwoSegment = 5,
};

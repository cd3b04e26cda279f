#pragma once

#include <QPainterPath>

/// How far the corners of a hitBand() stand off its line.
constexpr double kHitBandReach = 22;

/// The band along a thin line in which a finger hits it.
inline QPainterPath hitBand(const QPainterPath& line)
{
    constexpr double kWidth = 30;
    QPainterPathStroker stroker;
    stroker.setWidth(kWidth);
    return stroker.createStroke(line);
}

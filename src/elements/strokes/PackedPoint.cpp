#include "elements/strokes/PackedPoint.h"

#include <algorithm>

namespace {
constexpr double kWidthUnit = 100000;
constexpr int kMaxWidth = 1000;

// Far enough below the unit that rounding to single precision never carries into the width.
constexpr double kMaxCoordinate = kWidthUnit - 16;

double pack(double coordinate, int width)
{
    return float(std::clamp(width, 0, kMaxWidth) * kWidthUnit
                 + qBound(0.0, coordinate, kMaxCoordinate));
}

int widthOf(double packed)
{
    return int(packed / kWidthUnit);
}

// A record may pack in any width, and the brush is to be no wider than any other pen.
int brushWidthOf(double packed)
{
    return std::clamp(widthOf(packed), 0, kMaxWidth);
}

double unpack(double packed)
{
    return float(packed - widthOf(packed) * kWidthUnit);
}
} // namespace

QPointF packPoint(const QPointF& point, int widthX, int widthY)
{
    return {pack(point.x(), widthX), pack(point.y(), widthY)};
}

QPointF packPoint(const QPointF& point, int width)
{
    return packPoint(point, width, width);
}

QPointF unpackPoint(const QPointF& packed)
{
    return {unpack(packed.x()), unpack(packed.y())};
}

int packedWidthX(const QPointF& packed)
{
    return brushWidthOf(packed.x());
}

int packedWidthY(const QPointF& packed)
{
    return brushWidthOf(packed.y());
}

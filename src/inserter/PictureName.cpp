/*
 * Reads a rectangle out of a file name with one anchored pattern; "7--20-30-640-480.png" gives x
 * -20, y 30 and a size of 640 by 480.
 */
#include "inserter/PictureName.h"

#include <QRegularExpression>

std::optional<QRect> parsePictureName(const QString& name)
{
    static const QRegularExpression pattern(
        R"(^-?\d+-(-?\d{1,6})-(-?\d{1,6})-(\d{1,6})-(\d{1,6})\.png$)");
    const QRegularExpressionMatch match = pattern.match(name);
    const auto field = [&match](int index) { return match.captured(index).toInt(); };
    // Without a match all fields are 0, and the empty rectangle leads to no result, as a matched
    // width of 0 does.
    const QRect place(field(1), field(2), field(3), field(4));
    return place.isEmpty() ? std::nullopt : std::optional(place);
}

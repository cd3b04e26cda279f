/*
 * Reads the pen and fill settings from the ini file at configPath, and writes them to whichever
 * QSettings the caller passes, under the same three keys.
 */
#include "views/DrawingDefaults.h"

#include "foundation/Folders.h"

#include <QSettings>

namespace {
constexpr auto kPenWidthKey = "BaseConfig/PenWidth";
constexpr auto kPenColorKey = "BaseConfig/PenColor";
constexpr auto kFillTypeKey = "BaseConfig/FillType";
constexpr double kWidestPen = 1000;
} // namespace

DrawingDefaults DrawingDefaults::load()
{
    const QSettings config(configPath(), QSettings::IniFormat);
    const DrawingDefaults unset;
    // A missing key falls back to the member's default. The width is bounded before it is cut to
    // an int: 0 becomes 1, 2.7 becomes 2 and 5000 becomes 1000.
    return {int(qBound(1.0, config.value(kPenWidthKey, unset.penWidth).toDouble(), kWidestPen)),
            QColor::fromRgba(config.value(kPenColorKey, unset.penColor.rgba()).toUInt()),
            BackgroundMode(config.value(kFillTypeKey, int(unset.fillType)).toInt())};
}

void DrawingDefaults::store(QSettings& config) const
{
    config.setValue(kPenWidthKey, double(penWidth));
    config.setValue(kPenColorKey, penColor.rgba());
    config.setValue(kFillTypeKey, int(fillType));
}

#pragma once

#include <QRect>

#include <optional>

/// The place on the screen that a name "id-x-y-width-height.png" gives; x and y may be negative.
/// Nothing for any other name.
std::optional<QRect> parsePictureName(const QString& name);

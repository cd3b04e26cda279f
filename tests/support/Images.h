#pragma once

#include <QImage>

#include <gtest/gtest.h>

/// What the display shows now, the windows of other programs and OpenGL included, one pixel to a
/// point of the interface however finely the display is scaled.
QImage screenshot();
/// The same, in the display's own pixels.
QImage displayPixels();

/// Whether no channel, alpha included, differs by more than `tolerance`.
bool colorsMatch(const QColor& first, const QColor& second, int tolerance = 0);

/// How many pixels of the column at `x`, from `top` to `bottom`, are a blend of ink and ground:
/// the blur at the edges of a line that crosses the column.
int blendedPixels(const QImage& image, int x, int top, int bottom, const QColor& ink,
                  const QColor& ground);

/// Whether the sizes are equal and all pixels but `strayPixels` match within `tolerance`.
testing::AssertionResult imagesMatch(const QImage& actual, const QImage& expected,
                                     int tolerance = 0, int strayPixels = 0);

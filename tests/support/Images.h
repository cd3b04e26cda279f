#pragma once

#include <QImage>

#include <gtest/gtest.h>

/// What the display shows now, the windows of other programs and OpenGL included.
QImage screenshot();

/// Whether no channel, alpha included, differs by more than `tolerance`.
bool colorsMatch(const QColor& first, const QColor& second, int tolerance = 0);

/// Whether the sizes are equal and all pixels but `strayPixels` match within `tolerance`.
testing::AssertionResult imagesMatch(const QImage& actual, const QImage& expected,
                                     int tolerance = 0, int strayPixels = 0);

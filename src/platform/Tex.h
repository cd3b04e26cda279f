#pragma once

#include <QString>

namespace platform {

/// Whether the program that reads TeX is installed.
bool canConvertTex();

/// The formula as one MathML element; empty when it is blank or not understood.
QString texToMathMl(const QString& tex);

} // namespace platform

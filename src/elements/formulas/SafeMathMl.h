#pragma once

#include <QString>

/// MathML from outside, as markup that a web page may show: presentation elements and their plain
/// attributes, and nothing that could load or run anything. Empty when the text is malformed, or
/// so deep or long that laying it out would hold up the board.
QString safeMathMl(const QString& mathMl);

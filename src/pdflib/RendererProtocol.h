#pragma once

// What PdfRendering and the program "tabulo-pdf" say to each other. The program is started as
//   tabulo-pdf <PDF file> <picture prefix> <width> <height> <first page>
// and prints one line for the document, then one for each page from the first:
//   "pages <count>"   (-1: the file is no PDF, or asks for a password)
//   "drawn <page>"  or  "failed <page>"
// It draws every page as large as fits into width x height, to PdfLib::picturePath.

namespace pdf {

constexpr char kPagesWord[] = "pages";
constexpr char kDrawnWord[] = "drawn";
constexpr char kFailedWord[] = "failed";

} // namespace pdf

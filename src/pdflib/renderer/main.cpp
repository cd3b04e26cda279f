/*
 * Draws the pages of a PDF from a given page on and prints a line after each, so that the reader
 * knows how far it got if it dies. A file that can't be opened gives a count of -1, and the loop
 * then draws nothing.
 */
#include "pdflib/PdfLib.h"
#include "pdflib/RendererProtocol.h"

#include <QStringList>

#include <cstdio>
#include <iostream>

namespace {

void tell(const char* word, int number)
{
    // endl also flushes; in a pipe the line would otherwise wait in the buffer and be lost in a
    // crash.
    std::cout << word << ' ' << number << std::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    bool valid = arguments.size() == 5;
    // The first number that can't be read clears valid, and later calls then return 0 without
    // looking further.
    const auto number = [&](int index) { return valid ? arguments[index].toInt(&valid) : 0; };
    const QSize bounds(number(2), number(3));
    const int first = number(4);
    if (!valid) {
        std::cerr << "Tabulo starts this program: tabulo-pdf <PDF file> <picture prefix> <width> "
                     "<height> <first page>\n";
        return EXIT_FAILURE;
    }

    PdfLib renderer;
    const int pageCount = renderer.open(arguments[0]);
    tell(pdf::kPagesWord, pageCount);
    for (int page = first; page <= pageCount; ++page) {
        const bool drawn = renderer.drawPage(page, bounds, PdfLib::picturePath(arguments[1], page));
        tell(drawn ? pdf::kDrawnWord : pdf::kFailedWord, page);
    }
    return EXIT_SUCCESS;
}

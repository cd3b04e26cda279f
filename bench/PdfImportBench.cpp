/*
 * Times the import of a 200-page PDF against mutool drawing the same file to PNG. The file is
 * written before the clock starts; mutool then runs as a process of its own, and the board imports
 * and paints in this one. Beside the ratio, the figure shows how far the import raised this
 * process's memory.
 */
#include "BenchBoard.h"
#include "Measuring.h"

#include "views/exchange/Importer.h"
#include "views/lesson/Lesson.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace {
constexpr int kPageCount = 200;

/// Pages full of text, with a drawing on each.
void writeTextbook(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    const QString sentence = "The angles of triangle %1 add up to two right angles. ";
    for (int page = 0; page < kPageCount; ++page) {
        if (page > 0)
            writer.newPage();
        // The page number goes into the text, the hue and the ellipse's width, so no two pages are
        // alike.
        painter.drawText(painter.viewport(), Qt::TextWordWrap, sentence.arg(page).repeated(80));
        painter.setBrush(QColor::fromHsv(page, 200, 200, 120));
        painter.drawEllipse(painter.viewport().center(), 2000 + 5 * page, 1500);
    }
}

void pdfImportAgainstMutool(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("textbook.pdf");
    writeTextbook(path);
    BenchBoard board;
    BenchBoard::paint();

    for ([[maybe_unused]] auto round : state) {
        int exitCode = 0;
        const double mutoolMs = millisecondsOf([&] {
            // mutool puts the page number in place of %d, which gives each page its own file.
            exitCode =
                QProcess::execute("mutool", {"draw", "-q", "-o", folder.filePath("%d.png"), path});
        });
        const double before = residentMebibytes();
        const double importMs = millisecondsOf([&] {
            Importer(board.view()).importPath(path);
            BenchBoard::paint();
        });
        // execute() returns a negative number if mutool did not start. The board's own first page
        // makes the expected count 201.
        if (exitCode != 0 || board.view().lesson().pageCount() != kPageCount + 1)
            return state.SkipWithError("Not all pages were drawn");
        reportRatio(state, importMs, mutoolMs, 1.5);
        state.counters["more_MiB"] = residentMebibytes() - before;
        state.counters["target_MiB"] = 100;
    }
}
TABULO_FIGURE(pdfImportAgainstMutool);
} // namespace

/*
 * Times the import of a 350-page PDF and of a 90-slide deck against command-line tools that work
 * on the same file. The inputs are generated in a temporary folder before the clock starts. Then
 * the tools run as processes of their own, the board imports in this one, and the ratio of the two
 * times is reported. A failed tool or a wrong page count ends the figure with an error, so that a
 * half-done import cannot pass for a fast one.
 */
#include "BenchBoard.h"
#include "Measuring.h"

#include "views/exchange/Importer.h"
#include "views/lesson/Lesson.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Page numbers also serve as hues, of which QColor takes 0 to 359.
constexpr int kPdfPageCount = 350;
// deckOf uses slide * 4 as a hue: 90 slides end at 356, and one more would ask for 360, beyond
// QColor's range.
constexpr int kSlideCount = 90;
/// What the board shows its pages in.
constexpr QSize kBoardSize(1920, 1080);

/// Pages full of text, with a drawing on each.
void writeTextbook(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    const QString sentence = "The angles of triangle %1 add up to two right angles. ";
    for (int page = 0; page < kPdfPageCount; ++page) {
        // The writer begins with a page ready, so a new one is needed from the second on.
        if (page > 0)
            writer.newPage();
        painter.drawText(painter.viewport(), Qt::TextWordWrap, sentence.arg(page).repeated(80));
        painter.setBrush(QColor::fromHsv(page, 200, 200, 120));
        painter.drawEllipse(painter.viewport().center(), 2000 + 5 * page, 1500);
    }
}

/// Slides with a title, a list and a drawing each, as LibreOffice's flat file.
QByteArray deckOf(int slideCount)
{
    QString styles;
    QString slides;
    for (int slide = 0; slide < slideCount; ++slide) {
        styles += QString(R"(<style:style style:name="s%1" style:family="graphic">
            <style:graphic-properties draw:fill="solid" draw:fill-color="%2"/></style:style>)")
                      .arg(slide)
                      .arg(QColor::fromHsv(slide * 4, 160, 220).name());
        slides += QString(R"(<draw:page>
            <draw:frame svg:x="1cm" svg:y="1cm" svg:width="24cm" svg:height="3cm"><draw:text-box>
              <text:p>Lesson %1: the water cycle</text:p></draw:text-box></draw:frame>
            <draw:frame svg:x="1cm" svg:y="5cm" svg:width="12cm" svg:height="12cm"><draw:text-box>
              <text:p>Water evaporates from the sea.</text:p>
              <text:p>Vapour rises and cools into clouds.</text:p>
              <text:p>Rain falls and runs back to the sea.</text:p></draw:text-box></draw:frame>
            <draw:ellipse draw:style-name="s%1" svg:x="14cm" svg:y="5cm" svg:width="10cm"
              svg:height="10cm"/></draw:page>)")
                      .arg(slide + 1);
    }
    QString xml = "<?xml version=\"1.0\"?><office:document";
    for (const char* name : {"office", "style", "text"})
        xml += QString(" xmlns:%1=\"urn:oasis:names:tc:opendocument:xmlns:%1:1.0\"").arg(name);
    // The arg() with two arguments fills both places in one pass, so nothing inside the styles can
    // be taken for a place to fill.
    xml += QString(R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
        xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
        office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
        <office:automatic-styles>%1</office:automatic-styles>
        <office:body><office:presentation>%2</office:presentation></office:body></office:document>)")
               .arg(styles, slides);
    return xml.toUtf8();
}

/// LibreOffice on the command line, with a profile of its own.
bool runOffice(const QTemporaryDir& folder, const QStringList& arguments)
{
    // With the user's own profile, soffice would hand the job to an instance already running. Runs
    // with the same folder share this one.
    const QString profile = "-env:UserInstallation=file://" + folder.filePath("profile");
    return QProcess::execute("soffice", QStringList{profile, "--headless"} + arguments) == 0;
}

/// The size of the first page, in points.
QSizeF pageSizeOf(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    // The line looks like "Page size: 595 x 842 pts (A4)".
    const auto match = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))")
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

/// Poppler drawing every page as large as the board shows it, as the import does.
bool drawWithPoppler(const QString& pdf, const QString& prefix)
{
    // A page of 595 x 842 points becomes 763 x 1080 pixels, as the height meets the board's limit
    // first.
    const QSize size = pageSizeOf(pdf).scaled(kBoardSize, Qt::KeepAspectRatio).toSize();
    return QProcess::execute("pdftoppm",
                             {"-png", "-scale-to-x", QString::number(size.width()), "-scale-to-y",
                              QString::number(size.height()), pdf, prefix})
           == 0;
}

// The painting is inside the clock, so work that the import leaves to the event loop's next rounds
// counts too.
double importMilliseconds(BenchBoard& board, const QString& path)
{
    return millisecondsOf([&] {
        Importer(board.view()).importPath(path);
        BenchBoard::paint();
    });
}

void pdfImportAgainstPoppler(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("textbook.pdf");
    writeTextbook(path);
    BenchBoard board;
    BenchBoard::paint();

    for ([[maybe_unused]] auto round : state) {
        bool drawn = false;
        const double popplerMs =
            millisecondsOf([&] { drawn = drawWithPoppler(path, folder.filePath("page")); });
        // Read after Poppler's run and of this process alone, so the difference below is what the
        // import added.
        const double before = residentMebibytes();
        const double importMs = importMilliseconds(board, path);
        // The board had one page before the import, so 350 more make 351.
        if (!drawn || board.view().lesson().pageCount() != kPdfPageCount + 1)
            return state.SkipWithError("Not all pages were drawn");
        reportRatio(state, importMs, popplerMs, 1);
        // The memory counters are shown for reading; the label "met" or "MISSED" follows from the
        // ratio.
        state.counters["more_MiB"] = residentMebibytes() - before;
        state.counters["target_MiB"] = 100;
    }
}
TABULO_FIGURE(pdfImportAgainstPoppler);

// Both sides start from the same pptx. The tools' time covers the conversion to PDF and the
// drawing of its pages.
void slideImportAgainstOfficeAndPoppler(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString flat = folder.filePath("deck.fodp");
    const QString deck = folder.filePath("deck.pptx");
    const QString pdf = folder.filePath("deck.pdf");
    QFile file(flat);
    if (!file.open(QIODevice::WriteOnly) || file.write(deckOf(kSlideCount)) < 0)
        return state.SkipWithError("The deck could not be written");
    // Closing writes out what is still buffered, before soffice reads the file.
    file.close();
    // The first run also makes the profile, which neither side should pay for.
    if (!runOffice(folder, {"--convert-to", "pptx", "--outdir", folder.path(), flat}))
        return state.SkipWithError("LibreOffice did not run");
    BenchBoard board;
    BenchBoard::paint();

    for ([[maybe_unused]] auto round : state) {
        bool converted = false;
        const double officeMs = millisecondsOf([&] {
            converted = runOffice(folder, {"--convert-to", "pdf", "--outdir", folder.path(), deck})
                        && drawWithPoppler(pdf, folder.filePath("slide"));
        });
        const double importMs = importMilliseconds(board, deck);
        if (!converted || board.view().lesson().pageCount() != kSlideCount + 1)
            return state.SkipWithError("Not all slides were drawn");
        reportRatio(state, importMs, officeMs, 2);
    }
}
TABULO_FIGURE(slideImportAgainstOfficeAndPoppler);

} // namespace

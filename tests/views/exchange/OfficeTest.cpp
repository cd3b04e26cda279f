/*
 * Runs imports and exports that need LibreOffice, while a second LibreOffice, the teacher's, stays
 * open for the whole suite. Source documents are written as flat OpenDocument XML by
 * `flatDocument`, converted to Office formats by `converted`, and then given to the board's import
 * commands. Colours tell whether the right picture arrived. The program's own LibreOffice is
 * recognised in /proc by the private folder on its command line, and after each test none may be
 * left while the teacher's must still be there.
 */
#include "ExchangeFixture.h"

#include "elements/players/UrlObject.h"
#include "platform/OfficeSession.h"
#include "support/Wait.h"
#include "views/exchange/PageRendering.h"

#include <QBuffer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace std::chrono_literals;
using platform::OfficeStatus;

namespace {

// Its blue of 160 keeps it apart from the colours of `colorOfPage`, whose blue is 100.
const QColor kPictureColor(200, 30, 160);

// Builds a whole document in one XML file. `kind` is both the element inside the body and the end
// of the media type, as in "text" or "presentation".
QByteArray flatDocument(const QString& kind, const QString& styles, const QString& body)
{
    QString xml = "<?xml version=\"1.0\"?><office:document";
    // In these five namespaces the prefix is also the last part of the address. `draw` and `svg`
    // differ from theirs, so they are written out below.
    for (const char* name : {"office", "style", "text", "table", "presentation"})
        xml += QString(" xmlns:%1=\"urn:oasis:names:tc:opendocument:xmlns:%1:1.0\"").arg(name);
    // All three values go in with a single `arg` call, so a percent sign inside `styles` or `body`
    // is not taken for a placeholder.
    xml += QString(R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
        xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2"
        office:mimetype="application/vnd.oasis.opendocument.%1">
        <office:automatic-styles>%2</office:automatic-styles>
        <office:body><office:%1>%3</office:%1></office:body></office:document>)")
               .arg(kind, styles, body);
    return xml.toUtf8();
}

/// The fifth is hidden, which a slide show skips but the import does not.
QByteArray twelveSlides()
{
    QString styles = R"(<style:style style:name="hidden" style:family="drawing-page">
        <style:drawing-page-properties presentation:visibility="hidden"/></style:style>)";
    QString slides;
    // Each slide holds one large rectangle in the colour of its index, which lets `showsPage`
    // check the order. Index 4 is the fifth slide and gets the hidden style.
    for (int index = 0; index < 12; ++index) {
        styles += QString(R"(<style:style style:name="s%1" style:family="graphic">
            <style:graphic-properties draw:fill="solid" draw:fill-color="%2"/></style:style>)")
                      .arg(index)
                      .arg(colorOfPage(index).name());
        slides += QString(R"(<draw:page%2><draw:rect draw:style-name="s%1" svg:x="1cm" svg:y="1cm"
            svg:width="20cm" svg:height="14cm"/></draw:page>)")
                      .arg(index)
                      .arg(index == 4 ? R"( draw:style-name="hidden")" : "");
    }
    return flatDocument("presentation", styles, slides);
}

// A picture of one colour, embedded as base64, so that the document needs no second file. The
// frame stretches its 64 by 64 pixels to 12 by 10 cm.
QString pictureFrame()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(kPictureColor);
    QBuffer png;
    picture.save(&png, "png");
    return R"(<draw:frame text:anchor-type="as-char" svg:x="0cm" svg:y="0cm" svg:width="12cm"
        svg:height="10cm"><draw:image><office:binary-data>)"
           + png.data().toBase64() + "</office:binary-data></draw:image></draw:frame>";
}

/// At any height: a picture that covers a spreadsheet's cells comes below them.
bool showsThePicture(const QImage& board)
{
    // Looks down the single column x = 350, which the 12 cm wide picture is expected to cross.
    for (int y = 0; y < board.height(); ++y) {
        if (colorsMatch(board.pixelColor(350, y), kPictureColor, 6))
            return true;
    }
    return false;
}

/// The running programs that were given our LibreOffice folder, each as its id, parent and state,
/// and its command line.
QStringList ourOfficeProcesses()
{
    // This path on the command line is what sets the program's own processes apart from the
    // teacher's LibreOffice.
    const QByteArray folder = QFile::encodeName(platform::privateTempFolder() + "/office/");
    QStringList found;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // Linux gives an empty command line for a process that has ended but has not been
        // collected, so such a one is not counted.
        QByteArray command = contentsOf("/proc/" + id + "/cmdline");
        if (!command.contains(folder))
            continue;
        const QList<QByteArray> status = processStatus(id.toLongLong());
        // The arguments in /proc are separated by null bytes, which become spaces to make the line
        // readable in a failure message.
        found << QString("%1, parent %2, %3: %4")
                     .arg(id, status.value(1), status.value(0),
                          QString::fromLocal8Bit(command.replace('\0', ' ')));
    }
    return found;
}

/// A program that was killed is still there for a moment.
constexpr int kEndingLimitMs = 10'000;

/// Names what still runs when it fails.
testing::AssertionResult noOfficeOfOursRuns()
{
    if (waitFor([] { return ourOfficeProcesses().isEmpty(); }, kEndingLimitMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << qPrintable(ourOfficeProcesses().join('\n'));
}

/// With a LibreOffice of the teacher's open throughout, which also makes the documents.
class OfficeTest : public ExchangeFixture
{
protected:
    // Started once for the suite. The tests begin when its window is listed, for which a slow
    // first start gets three minutes.
    static void SetUpTestSuite()
    {
        teachersOffice = new QProcess;
        teachersOffice->start("soffice", {"--norestore", "--nologo", "--writer"});
        ASSERT_TRUE(waitFor(hasTeachersWindow, 180'000));
    }

    static void TearDownTestSuite()
    {
        // Asks the window to close, as a user would, so that LibreOffice ends by itself before the
        // process object is deleted.
        runProgram("wmctrl", {"-c", "LibreOffice Writer"});
        teachersOffice->waitForFinished();
        delete teachersOffice;
    }

    void TearDown() override
    {
        // Checked after each test, successful or not: ending the program's own LibreOffice must
        // not take the teacher's with it.
        EXPECT_TRUE(noOfficeOfOursRuns());
        EXPECT_TRUE(hasTeachersWindow());
        ExchangeFixture::TearDown();
    }

    static bool hasTeachersWindow()
    {
        QProcess list;
        list.start("wmctrl", {"-l"});
        return list.waitForFinished() && list.readAll().contains("LibreOffice Writer");
    }

    // `source` must lie in the test's folder, because the result is written there but looked for
    // beside the source. "source.fodp" with "pptx" gives "source.pptx".
    QString converted(const QString& source, const QString& format) const
    {
        runProgram("soffice", {"--convert-to", format, "--outdir", folder.path(), source});
        const QString result = source.left(source.lastIndexOf('.') + 1) + format;
        // A second `soffice` hands its work to the one already running and may return before the
        // file is written.
        EXPECT_TRUE(waitFor([&] { return QFile::exists(result); })) << qPrintable(result);
        return result;
    }

    // Makes the document under a plain name and then moves it to the awkward one, so that only the
    // import has to cope with that name. `QFile::rename` does not overwrite, so a test can make
    // one document of each format.
    QString document(const QString& flatSuffix, const QByteArray& xml, const QString& format) const
    {
        const QString source = fileWith(folder.filePath("source" + flatSuffix), xml);
        QFile::rename(converted(source, format), awkward('.' + format));
        return awkward('.' + format);
    }

    // Shared by the tests of the suite, from `SetUpTestSuite` to `TearDownTestSuite`.
    static inline QProcess* teachersOffice = nullptr;
};

TEST_F(OfficeTest, SlidesBecomePagesInOrderAtTheDesktopsSize)
{
    QStringList shown;
    QTimer timer;
    // Fires while the import keeps the event loop running, and notes each new progress text once.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (const QString text = progressText(); !text.isEmpty() && !shown.contains(text))
            shown << text;
    });
    timer.start(1);
    for (const char* format : {"pptx", "ppt"}) {
        const int before = lesson().pageCount();
        run(ActionId::ImportPpt, document(".fodp", twelveSlides(), format));
        // Twelve, and not eleven: the hidden slide becomes a page as well.
        ASSERT_EQ(lesson().pageCount(), before + 12) << format;
        EXPECT_TRUE(shown.contains("Page 12 of 12")) << qPrintable(shown.join(", "));
        for (int index = 0; index < 12; ++index)
            EXPECT_TRUE(showsPage(backgroundOf(before + index), index)) << format << index;
        const QSize size = backgroundOf(before).size();
        // The slide keeps its shape, so it is enough that one side fills the 1920 by 1080 desktop.
        EXPECT_TRUE(size.width() == 1920 || size.height() == 1080);
    }
}

TEST_F(OfficeTest, TextsAndSpreadsheetsShowTheirPicturesFromTheUsersData)
{
    // The picture is anchored to the table, not to a cell, and the one cell holds a 1.
    const QString sheet = "<table:table><table:shapes>" + pictureFrame()
                          + "</table:shapes><table:table-row><table:table-cell><text:p>1</text:p>"
                            "</table:table-cell></table:table-row></table:table>";
    const std::pair<ActionId, QString> imports[] = {
        {ActionId::ImportWord,
         document(".fodt", flatDocument("text", {}, "<text:p>" + pictureFrame() + "</text:p>"),
                  "docx")},
        {ActionId::ImportExcel, document(".fods", flatDocument("spreadsheet", {}, sheet), "xlsx")},
    };
    for (const auto& [id, path] : imports) {
        // A fresh page for each import, so that exactly one object is expected on it.
        lesson().newWhitePage();
        run(id, path);
        ASSERT_EQ(page().objects().size(), 1);
        // The converted page must lie in the user's data folder and not in a temporary one, where
        // it would be lost to the lesson.
        EXPECT_TRUE(qobject_cast<UrlObject*>(page().objects().front())
                        ->address()
                        .startsWith(qEnvironmentVariable("XDG_DATA_HOME") + "/Tabulo/htm/"));
        // The object loads its page after the import has returned, so the picture is rendered
        // again until the colour appears.
        EXPECT_TRUE(waitFor([this] { return showsThePicture(pictureForExport(page())); }))
            << qPrintable(path);
    }
}

TEST_F(OfficeTest, WordExportHasOnePictureAPageInLessonOrder)
{
    makeColoredPages(3);
    run(ActionId::Export, awkward(".doc"));
    ASSERT_TRUE(QFile::rename(awkward(".doc"), folder.filePath("lesson.doc")));

    // The exported file goes through LibreOffice to PDF and through `pdftoppm` to images, so the
    // order and number of sheets are judged as another program sees them.
    const QList<QImage> sheets = pagesOfPdf(converted(folder.filePath("lesson.doc"), "pdf"));
    ASSERT_EQ(sheets.size(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(showsPage(sheets[index], index)) << index;
}

TEST_F(OfficeTest, CancelledConversionAddsNothingAndTakesOurLibreOfficeWithIt)
{
    const std::pair<ActionId, QString> imports[] = {
        {ActionId::ImportPpt, document(".fodp", twelveSlides(), "pptx")},
        {ActionId::ImportWord,
         document(".fodt", flatDocument("text", {}, "<text:p>Words</text:p>"), "docx")},
    };
    for (const auto& [id, path] : imports) {
        bool cancelled = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Waits until the box is open and the program's own LibreOffice runs, so the cancel
            // hits a conversion under way. The flag makes it a single click, although the timer
            // keeps firing.
            if (progressBox() && !ourOfficeProcesses().isEmpty() && !std::exchange(cancelled, true))
                QTest::mouseClick(progressBox()->findChild<QPushButton*>("cancelButton"),
                                  Qt::LeftButton);
        });
        timer.start(5);
        run(id, path);
        // Without this, an import that ended before the click would fail less clearly in the
        // checks below.
        EXPECT_TRUE(cancelled) << qPrintable(path);
        EXPECT_EQ(lesson().pageCount(), 1);
        EXPECT_TRUE(page().objects().empty());
        // `TearDown` checks this too, but here a leftover is pinned on the import that caused it.
        EXPECT_TRUE(noOfficeOfOursRuns());
    }
}

TEST_F(OfficeTest, DamagedDocumentsAreReportedAndAddNothing)
{
    EXPECT_EQ(runToFail(ActionId::Import, fileWith(awkward(".pptx"), "damaged")), "Open ppt Fail");
    // The capitals check that the general import command finds the kind of file whatever the case
    // of its suffix.
    EXPECT_EQ(runToFail(ActionId::Import, fileWith(awkward(".DOCX"), "damaged")),
              "Open(QString) Fail");
    EXPECT_EQ(lesson().pageCount(), 1);
    EXPECT_TRUE(page().objects().empty());
}

TEST_F(OfficeTest, WithoutLibreOfficeEachCommandSaysSoAndAnOldFileStays)
{
    // The old path is captured before it is changed. It is back when the test's body ends, which
    // `TearDown` relies on to find `wmctrl`.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    // The test's folder holds no `soffice`, so starting it must fail.
    qputenv("PATH", QFile::encodeName(folder.path()));

    const std::tuple<ActionId, const char*, const char*> cases[] = {
        {ActionId::ImportPpt, ".ppt", "Open Powerpoint Application Fail"},
        {ActionId::ImportWord, ".docx", "Open Word Application Fail"},
        {ActionId::ImportExcel, ".xls", "Open Excel Application Fail"},
        {ActionId::Export, ".doc", "Open Word Application Fail"},
    };
    for (const auto& [id, suffix, message] : cases) {
        EXPECT_EQ(runToFail(id, fileWith(awkward(suffix), "old")), message);
        // For the export, `runToFail` has even answered Yes to the question about the existing
        // file, and still its old contents must survive the failure.
        EXPECT_EQ(contentsOf(awkward(suffix)), "old");
    }
}

TEST_F(OfficeTest, RequestThatRunsOutOfTimeTakesOurLibreOfficeWithIt)
{
    platform::OfficeSession session("test");
    const QJsonObject missing{{"path", folder.filePath("missing.doc")}};
    // An answer about a missing file proves that LibreOffice is up and replying. The three minutes
    // leave room for its start.
    ASSERT_EQ(session.ask("textToHtml", missing, 3min).status, OfficeStatus::Unreadable);
    ASSERT_EQ(ourOfficeProcesses().size(), 2) << qPrintable(ourOfficeProcesses().join('\n'));

    // `$PPID` is the test program, as the parent of this shell. The signal freezes its child of
    // that name, which then cannot answer.
    runProgram("sh", {"-c", "kill -STOP $(pgrep -P $PPID -x tabulo-office)"});
    // 100 ms is enough, since no reply can come from the frozen process.
    EXPECT_EQ(session.ask("textToHtml", missing, 100ms).status, OfficeStatus::TimedOut);
    // Both processes must be gone, the frozen one included, although a stopped process does not
    // act on an ordinary request to terminate.
    EXPECT_TRUE(noOfficeOfOursRuns());
}

} // namespace

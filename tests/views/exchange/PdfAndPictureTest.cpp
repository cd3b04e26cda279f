/*
 * Checks bringing PDF files, pictures and HTML into a lesson and writing pages out as pictures,
 * PDF sheets and prints. The PDF input is put together here by hand with a known colour for each
 * page, so a result can be traced to its source page by colour. An import holds up the test that
 * calls it, so whatever must happen meanwhile is set up beforehand, as a dialog expectation or as
 * a timer handler. The last test does without the fixture and works a real full-screen window with
 * outside tools.
 */
#include "ExchangeFixture.h"

#include "app/WhiteBoard.h"
#include "elements/content/ImageWindowObject.h"
#include "elements/content/LinkerObject.h"
#include "elements/shapes/TableObject.h"
#include "foundation/widgets/LongWork.h"
#include "pages/history/PageHistory.h"
#include "support/Wait.h"
#include "views/ToolSettings.h"
#include "views/exchange/Exporter.h"
#include "views/exchange/Importer.h"
#include "views/exchange/PageRendering.h"
#include "views/lesson/LessonDocument.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

namespace {

/// Its forms draw each other twice over, forty deep: the page takes MuPDF minutes and gigabytes.
QString hostileForms()
{
    // Each form but the last draws the next one twice, so the blue square at the end is due 2^39
    // times, about 550 billion, from a file of a few kilobytes.
    constexpr int kDepth = 40;
    QString objects;
    for (int level = 0; level < kDepth; ++level) {
        const bool last = level == kDepth - 1;
        const QString content = last ? "0 0 1 rg 10 10 100 100 re f" : "/F Do /F Do";
        // Form 1000 + level finds its successor, 1001 + level, under the name F. Form 1039 gets no
        // resources, which ends the chain.
        const QString resources =
            last ? QString() : QString("/Resources<</XObject<</F %1 0 R>>>>").arg(1001 + level);
        objects += QString("%1 0 obj <</Type/XObject/Subtype/Form/BBox[0 0 600 900]%2/Length %3>> "
                           "stream\n%4\nendstream endobj\n")
                       .arg(1000 + level)
                       .arg(resources)
                       .arg(content.size())
                       .arg(content);
    }
    return objects;
}

/// Each page has its colour but for a bare strip at the bottom. Hostile pages (from 0) are slow
/// and hungry to draw.
QByteArray pdfOf(int pageCount, const QString& box = "595 842", int missingPages = 0,
                 const QList<int>& hostilePages = {})
{
    QString kids;
    // The forms take the numbers 1000 to 1039. Pages start at 3 and use two numbers each, so at
    // most 498 pages fit below the forms.
    QString objects = hostilePages.isEmpty() ? QString() : hostileForms();
    for (int index = 0; index < pageCount; ++index) {
        const QColor color = colorOfPage(index % 13);
        const bool hostile = hostilePages.contains(index);
        const QString content = QString("%1 %2 %3 rg 0 20 600 900 re f%4")
                                    .arg(color.redF())
                                    .arg(color.greenF())
                                    .arg(color.blueF())
                                    .arg(hostile ? " /F Do" : "");
        const QString resources = hostile ? "/Resources<</XObject<</F 1000 0 R>>>>" : "";
        // Page 0 is object 3 with its contents in object 4, page 1 is 5 and 6, and so on. Objects
        // 1 and 2 are the catalog and the page tree.
        const int number = 3 + 2 * index;
        kids += QString("%1 0 R ").arg(number);
        // The single arguments fill %1 to %4 in turn. The last call fills %5 and %6 together, so
        // the resources land in %6 although it stands earlier in the text.
        objects +=
            QString("%1 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 %2]%6/Contents %3 0 R>> "
                    "endobj\n%3 0 obj <</Length %4>> stream\n%5\nendstream endobj\n")
                .arg(number)
                .arg(box)
                .arg(number + 1)
                .arg(content.size())
                .arg(content, resources);
    }
    // Count promises the missing pages too, but Kids does not list them: two pages and a missing
    // one give a count of 3 for two kids. There is no cross-reference table, so a reader has to
    // scan for the objects. The lengths were counted in characters, which fits because Latin-1
    // makes each of them one byte.
    return ("%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n2 0 obj <</Type/Pages/Count "
            + QString::number(pageCount + missingPages) + "/Kids[" + kids + "]>> endobj\n" + objects
            + "trailer <</Root 1 0 R>>\n%%EOF\n")
        .toLatin1();
}

/// How much darker than white a part of a picture is, summed over its pixels.
double inkIn(const QImage& picture, const QRect& area)
{
    // qGray gives 255 for white and 0 for black, so a white area sums to 0 and a black one of 10
    // by 10 pixels to 25500. The bottom and right of a QRect are its last row and column, hence
    // the <=.
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += 255 - qGray(picture.pixel(x, y));
    }
    return ink;
}

/// The programs that draw PDF pages for this one.
QStringList pdfRenderers()
{
    QStringList found;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // The kernel's status file starts with the name, and a line further down holds the
        // parent's id, which ties a renderer to the program that started it.
        const QByteArray status = contentsOf("/proc/" + id + "/status");
        if (status.startsWith("Name:\ttabulo-pdf\n")
            && status.contains("\nPPid:\t"
                               + QByteArray::number(QCoreApplication::applicationPid())))
            found << id;
    }
    return found;
}

using ImportTest = ExchangeFixture;
using ExportTest = ExchangeFixture;

TEST_F(ImportTest, PdfPagesFollowTheCurrentPageInOrder)
{
    makeColoredPages(4);
    lesson().gotoPage(1);
    // Kept by address, because its index moves from 2 to 13 when eleven pages come in before it.
    PageScene* third = lesson().pages().at(2);

    // With eleven pages, an order by text, which puts 10 and 11 before 2, would show up.
    run(ActionId::Import, fileWith(awkward(".PDF"), pdfOf(11, "595.3 841.9")));

    ASSERT_EQ(lesson().pageCount(), 15);
    EXPECT_EQ(lesson().currentIndex(), 12);
    EXPECT_EQ(lesson().pages().at(13), third);
    for (int index = 0; index < 11; ++index)
        EXPECT_TRUE(showsPage(backgroundOf(2 + index), index)) << index;
    // 20 of 841.9 points are about 26 rows at a height of 1080, so row 1075 lies in the bare
    // strip, which has to come out white.
    EXPECT_EQ(backgroundOf(2).pixelColor(300, 1075), QColor(Qt::white));
}

TEST_F(ImportTest, PdfPagesAreDrawnAsLargeAsTheBoardShowsThem)
{
    // A page is fitted into 1920 by 1080 with its shape kept. For the first, 1080 / 841.9 * 595.3
    // gives 764. The second grows 19.2 times, so 50 becomes 960. The third shrinks to a width of
    // 1920, and 100000 becomes 240.
    const std::pair<const char*, QSize> cases[] = {
        {"595.3 841.9", {764, 1080}},
        {"100 50", {1920, 960}},
        {"800000 100000", {1920, 240}},
    };
    for (const auto& [box, size] : cases) {
        run(ActionId::Import, fileWith(awkward(".pdf"), pdfOf(1, box)));
        EXPECT_EQ(backgroundOf(lesson().currentIndex()).size(), size) << box;
    }
}

TEST_F(ImportTest, MissingPdfPageIsReportedAndNoLeftoverStandsInForIt)
{
    // A picture numbered like the missing page waits in the temp folder. An import that took
    // whatever lies there would show it as page 3.
    const QString leftovers = platform::privateTempFolder() + "/pdf";
    ASSERT_TRUE(QDir().mkpath(leftovers) && view.grab().save(leftovers + "/img3.png"));

    EXPECT_TRUE(runToFail(ActionId::Import, fileWith(awkward(".pdf"), pdfOf(2, "595 842", 1)))
                    .startsWith("Page 3"));
    // One page to begin with and three promised ones: the missing page keeps its place, but
    // without a background.
    ASSERT_EQ(lesson().pageCount(), 4);
    EXPECT_TRUE(backgroundOf(3).isNull());
}

TEST_F(ImportTest, HostilePagesAreNamedOnceAndTheOthersComeInDrawnWithinLimits)
{
    using namespace std::chrono_literals;
    QByteArray limits;
    QTimer timer;
    // The import returns only when it is over, so the renderers are looked up from a timer while
    // it runs. One may be gone before its limits are read, and an empty read must not wipe out an
    // earlier good one.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (const QString& id : pdfRenderers()) {
            if (const QByteArray read = contentsOf("/proc/" + id + "/limits"); !read.isEmpty())
                limits = read;
        }
    });
    timer.start(5);
    Importer importer(view);
    importer.setPageTimeLimit(2s);
    dialogs.expectMessage();
    importer.importPath(fileWith(awkward(".pdf"), pdfOf(5, "595 842", 0, {1, 3})));

    // The indices 1 and 3 count from 0, the message counts from 1.
    EXPECT_EQ(dialogs.messages(),
              QStringList("Pages 2, 4 of this file can not be drawn:\n" + awkward(".pdf")));
    ASSERT_EQ(lesson().pageCount(), 6);
    for (const int index : {0, 2, 4})
        EXPECT_TRUE(showsPage(backgroundOf(1 + index), index)) << index;
    for (const int index : {1, 3})
        EXPECT_TRUE(backgroundOf(1 + index).isNull()) << index;
    // The limits table pads its columns with spaces. simplified() cuts them down to one, so that
    // the name and the first value, the soft limit, can be matched as one text.
    EXPECT_THAT(
        limits.simplified().toStdString(),
        testing::HasSubstr("Max address space " + std::to_string(PdfRendering::kMemoryLimit)));
    EXPECT_TRUE(pdfRenderers().isEmpty());
}

TEST_F(ImportTest, CancelledPdfImportLeavesTheLessonAsItWas)
{
    makeColoredPages(2);
    QStringList shown;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QString text = progressText();
        // The timer fires far more often than the text changes. Going on only when the text is new
        // keeps the list short and the click below to a single one.
        if (text.isEmpty() || shown.value(shown.size() - 1) == text)
            return;
        shown << text;
        // Page 4 is the hostile one, index 3, so its text stays up long enough for a real mouse
        // click to reach the button.
        if (text == "Page 4 of 12") {
            const auto* cancel = progressBox()->findChild<QPushButton*>("cancelButton");
            const QPoint at = cancel->mapToGlobal(cancel->rect().center());
            runProgram("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                   "click", "1"});
        }
    });
    timer.start(5);
    Importer(view).importPath(fileWith(awkward(".pdf"), pdfOf(12, "595 842", 0, {3})));

    EXPECT_EQ(shown.value(shown.size() - 1), "Page 4 of 12");
    // The import had got as far as page 4, yet none of the pages before it may stay.
    EXPECT_EQ(lesson().pageCount(), 2);
    EXPECT_EQ(progressBox(), nullptr);
    EXPECT_TRUE(pdfRenderers().isEmpty());
}

TEST_F(ImportTest, WhatCannotBeReadIsReportedAndAddsNothing)
{
    const QString locked = folder.filePath("locked.pdf");
    runProgram("mutool", {"clean", "-E", "aes-128", "-U", "secret", "-O", "secret",
                          fileWith(folder.filePath("open.pdf"), pdfOf(1)), locked});

    for (const QString& path :
         {locked, fileWith(awkward(".pdf"), "no PDF"), fileWith(awkward(".png"), "no picture"),
          fileWith(awkward(".gif"), "GIF89a")}) {
        EXPECT_TRUE(runToFail(ActionId::Import, path).endsWith(path));
        EXPECT_EQ(lesson().pageCount(), 1);
    }
}

TEST_F(ImportTest, PictureBecomesAPageAndHtmlAnUndoableObject)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(colorOfPage(3));
    for (const char* suffix : {".PNG", ".jpg", ".tiff"}) {
        ASSERT_TRUE(picture.save(awkward(suffix)));
        run(ActionId::Import, awkward(suffix));
    }
    ASSERT_EQ(lesson().pageCount(), 4);
    EXPECT_TRUE(showsPage(backgroundOf(3), 3));

    // HTML goes onto the current page as an object instead of making a page of its own, so one
    // undo in that page's history takes it away.
    run(ActionId::Import, fileWith(awkward(".html"), "<p>Hello"));
    ASSERT_EQ(page().objects().size(), 1);
    EXPECT_EQ(page().objects().front()->rect(), QRectF(120, 20, 800, 600));
    EXPECT_EQ(view.toolSettings().toolMode(), ToolMode::Select);
    page().history().undo();
    EXPECT_TRUE(page().objects().empty());
}

TEST_F(ImportTest, ImportAndGalleryDialogsStartAmongTheDocumentsAndShowEveryKindTheyTake)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ASSERT_TRUE(documents.mkpath("."));
    // The guard removes the whole Documents folder, even when an ASSERT leaves the test early. The
    // location must therefore belong to the tests alone.
    const auto removeDocuments = qScopeGuard([documents] { QDir(documents).removeRecursively(); });
    for (const char* name :
         {"a.png", "b.JPG", "c.pptx", "d.doc", "e.xlsx", "f.pdf", "g.html", "notes.txt"})
        fileWith(documents.filePath(name), "");

    // What the dialog opens in, and how many files it shows there at first.
    const auto expectDialog = [this](const QString& folder, int files) {
        // The handler runs after expectDialog has returned, so it holds its own copies of the
        // folder and the number.
        dialogs.expect<QFileDialog>([folder, files](QFileDialog& dialog) {
            EXPECT_EQ(dialog.directory().absolutePath(), folder);
            const auto* list = dialog.findChild<QListView*>("listView");
            // The file dialog fills its list in the background, so the number is waited for and
            // not read just once.
            EXPECT_TRUE(waitFor([&] {
                return list->model()->rowCount(list->rootIndex()) == files;
            })) << qPrintable(dialog.windowTitle())
                << " shows " << list->model()->rowCount(list->rootIndex());
            dialog.reject();
        });
    };
    expectDialog(documents.absolutePath(), 7);
    command(ActionId::Import);

    command(ActionId::Select);
    auto* gallery = new ImageWindowObject;
    gallery->setRect({200, 200, 400, 300});
    page().addObject(gallery);
    // Of the eight files, a gallery is offered only a.png and b.JPG; the import above left out
    // just notes.txt.
    expectDialog(documents.absolutePath(), 2);
    click(view, gallery->buttonRect(0).center());
    EXPECT_TRUE(dialogs.isDone());

    // Once a file has been taken from a folder, the next question starts there.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("picture.png")));
    run(ActionId::Import, folder.filePath("picture.png"));
    fileWith(folder.filePath("slides.pptx"), "");
    expectDialog(QDir(folder.path()).absolutePath(), 1);
    command(ActionId::ImportPpt);
}

TEST_F(ExportTest, PictureShowsTheCurrentPageWithoutHandlesAndKeepsTheSelection)
{
    makeColoredPages(2);
    draw();
    run(ActionId::Export, awkward(".bmp"));
    const QImage plain(awkward(".bmp"));
    ASSERT_EQ(plain.size(), QSize(1920, 1080));
    EXPECT_TRUE(showsPage(plain, 1));
    EXPECT_NE(plain.pixelColor(300, 100), colorOfPage(1));

    command(ActionId::Select);
    page().objects().front()->setSelected(true);
    run(ActionId::SaveAs, awkward(".PNG"));
    // The stroke is selected now, so a match with the plain picture shows that no handles were
    // drawn.
    EXPECT_TRUE(imagesMatch(QImage(awkward(".PNG"), "png"), plain));
    EXPECT_TRUE(page().objects().front()->isSelected());

    run(ActionId::Export, awkward(".jpg"));
    EXPECT_TRUE(contentsOf(awkward(".jpg")).startsWith("\xFF\xD8"));
    // Writing a picture does not count as saving the lesson. Only the .iwb target below becomes
    // the document's own path.
    EXPECT_TRUE(view.document().hasUnsavedEdits());

    run(ActionId::SaveAs, awkward(".iwb"));
    EXPECT_EQ(view.document().filePath(), awkward(".iwb"));
}

TEST_F(ExportTest, PdfHasEveryPageInLessonOrder)
{
    makeColoredPages(10);
    view.toolSettings().changePenWidth(20);
    draw({100, 540}, {1800, 540});
    run(ActionId::Export, awkward(".pdf"));

    const QList<QImage> sheets = pagesOfPdf(awkward(".pdf"));
    ASSERT_EQ(sheets.size(), 10);
    for (int index = 0; index < 10; ++index)
        EXPECT_TRUE(showsPage(sheets[index], index)) << index;
    EXPECT_FALSE(imagesMatch(sheets[9], sheets[8], 40, 400)) << "the ink is missing";
}

TEST_F(ExportTest, TextOfEveryKindLooksInThePdfAsOnTheBoard)
{
    page().background().setBackgroundColor(Qt::white);
    command(ActionId::Select);
    auto* table = new TableObject;
    table->setRect({100, 100, 400, 80});
    table->finishDrawing();
    page().addObject(table);
    const QPointF cell = table->cells().at(0).span.center();
    // The first double click puts the table into edit mode, the second opens the editor of the
    // cell.
    for (int twice = 0; twice < 2; ++twice) {
        click(view, cell);
        sendMouse(view, QEvent::MouseButtonDblClick, cell);
        sendMouse(view, QEvent::MouseButtonRelease, cell);
    }
    QTest::keyClicks(QApplication::focusWidget(), "Hello 12");
    click(view, {1000, 900});
    ASSERT_EQ(table->cells().at(0).text, "Hello 12");

    auto* gallery = new ImageWindowObject;
    gallery->setRect({700, 100, 300, 200});
    QImage blank(30, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (int count = 0; count < 3; ++count)
        gallery->addImage(blank);
    auto* text = new TextObject;
    text->setRect({100, 400, 500, 100});
    text->setPlainText("Written words");
    auto* link = new LinkerObject;
    link->setRect({100, 600, 500, 60});
    link->setPlainText("A link label");
    for (BaseObject* object : std::initializer_list<BaseObject*>{gallery, text, link})
        page().addObject(object);
    const QImage board = pictureForExport(page());

    run(ActionId::Export, awkward(".pdf"));
    // At 1920 pixels across, as wide as the board, the sheet can be measured with board
    // coordinates. The -1 lets the height follow the width.
    const QTemporaryDir out;
    runProgram("pdftoppm", {"-png", "-singlefile", "-scale-to-x", "1920", "-scale-to-y", "-1",
                            awkward(".pdf"), out.filePath("page")});
    const QImage sheet(out.filePath("page.png"));
    ASSERT_EQ(sheet.width(), 1920);
    EXPECT_LT(sheet.height(), 1920) << "a landscape board goes onto a landscape sheet";

    const std::pair<const char*, QRect> parts[] = {
        {"table", table->cells().at(0).span.adjusted(3, 3, -3, -3)},
        {"gallery", gallery->buttonRect(0).united(gallery->buttonRect(2)).toRect()},
        {"text", text->rect().toRect()},
        {"link", link->rect().toRect()},
    };
    for (const auto& [name, area] : parts) {
        // Two renderers never set text pixel for pixel alike, so the amount of ink is compared:
        // 10000 on the board allows 8000 to 12000 on the sheet. The ASSERT also keeps an empty
        // area from dividing by zero.
        const double onBoard = inkIn(board, area);
        ASSERT_GT(onBoard, 0) << name;
        EXPECT_NEAR(inkIn(sheet, area) / onBoard, 1, 0.2) << name;
    }
}

TEST_F(ExportTest, PrintsTheCurrentPageAlone)
{
    makeColoredPages(3);
    lesson().gotoPage(1);
    dialogs.expect<QPrintDialog>([this](QPrintDialog& dialog) {
        // With a file name ending in .pdf, QPrinter writes a PDF file and needs no printer.
        dialog.printer()->setOutputFileName(awkward(".pdf"));
        dialog.done(QDialog::Accepted);
    });
    command(ActionId::Print);

    const QList<QImage> sheets = pagesOfPdf(awkward(".pdf"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(showsPage(sheets[0], 1));
    EXPECT_GT(sheets[0].width(), sheets[0].height());
}

TEST_F(ExportTest, UnwritableTargetAndUnknownSuffixAreReported)
{
    // Three targets lie in a folder that does not exist; the last has a folder but a suffix that
    // is not exported.
    for (const QString& path : {folder.filePath("gone/a.png"), folder.filePath("gone/a.pdf"),
                                folder.filePath("gone/a.doc"), awkward(".gif")}) {
        dialogs.expectMessage();
        Exporter(view).exportTo(path);
        EXPECT_TRUE(dialogs.isDone());
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(LongImportTest, WindowPaintsButNothingChangesTheLesson)
{
    const QTemporaryDir folder;
    WhiteBoard window;
    window.showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30'000));
    GraphicsView& view = *window.graphicsView();
    PageScene& first = *view.currentPage();

    bool interfered = false;
    bool ranAfterwards = false;
    QTimer timer;
    // Until a modal widget is up, the || stops at its left side and interfered stays false. The
    // first tick after that sets it and goes on. Later ticks return, even those that arrive while
    // waitFor below handles events.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The wait picture has to come up first.
        if (!QApplication::activeModalWidget() || std::exchange(interfered, true))
            return;
        first.background().setBackgroundColor(Qt::red);
        EXPECT_TRUE(waitFor([] { return screenshot().pixelColor(300, 300) == Qt::red; }));

        // A drag across the page, a request to close the window and a shortcut all arrive during
        // the import. None may take effect: no stroke appears, the window stays, and the lesson
        // gets just the 20 imported pages.
        runProgram("xdotool", {"mousemove", "300", "300", "mousedown", "1", "mousemove", "400",
                               "400", "mouseup", "1"});
        runProgram("wmctrl", {"-ic", QString::number(window.winId())});
        constexpr qint64 kGreenPage = 8;
        RemoteCommands(window).shortcut(kGreenPage);
        // True only if the import is over by the time the callback runs, so a call that came too
        // early would fail the test.
        LongWork::whenIdle(&window, [&] { ranAfterwards = !LongWork::isUnderWay(); });

        first.background().setBackgroundColor(Qt::blue);
        EXPECT_TRUE(waitFor([] { return screenshot().pixelColor(300, 300) == Qt::blue; }));
    });
    timer.start(0);
    Importer(view).importPath(fileWith(folder.filePath("long.pdf"), pdfOf(20)));

    EXPECT_TRUE(interfered);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(first.objects().empty());
    EXPECT_EQ(view.lesson().pageCount(), 21);
    EXPECT_TRUE(waitFor([&] { return ranAfterwards; }));
}

} // namespace

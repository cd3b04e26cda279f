/*
 * Runs the overlay against a real LibreOffice. One group opens a converted presentation, writes on
 * its slides and ends the show in different ways. The other starts the program paginor, lets it
 * take the overlay's strokes and checks by screenshot that they land in the open document where
 * they were drawn. The documents are built here as XML text, and soffice, xdotool and wmctrl must
 * be installed. LibreOffice processes are found through a private folder in their command line, so
 * that a test counts and kills its own.
 */
#include "OverlayFixture.h"

#include "inserter/PictureName.h"
#include "platform/DesktopPicture.h"
#include "platform/HandOver.h"
#include "platform/WindowMessages.h"
#include "support/FileContents.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <utility>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int kOfficeLimitMs = 120'000;

// kind names both the MIME type and the element inside the body, for instance presentation. styles
// and body are put in as they are and must be well-formed XML that uses the prefixes declared
// here. drawing is the odd one out: its prefix is draw while its URN keeps the full word.
QByteArray flatDocument(const QByteArray& kind, const QByteArray& styles, const QByteArray& body)
{
    QByteArray namespaces;
    for (const QByteArray name : {"office", "style", "text", "table", "drawing"})
        namespaces += " xmlns:" + (name == "drawing" ? "draw" : name)
                      + "=\"urn:oasis:names:tc:opendocument:xmlns:" + name + ":1.0\"";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document" + namespaces
           + " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument." + kind
           + "\"><office:automatic-styles>" + styles
           + "</office:automatic-styles><office:body><office:" + kind + ">" + body
           + "</office:" + kind + "></office:body></office:document>";
}

QByteArray slidesOf(const QList<QColor>& colors)
{
    QString styles, pages;
    for (const QColor& color : colors) {
        // Qt::green gives the style s4278255360 with the fill #00ff00; the page finds its style by
        // that same number.
        styles +=
            QString(
                R"(<style:style style:name="s%1" style:family="drawing-page"><style:drawing-page-properties draw:fill="solid" draw:fill-color="%2"/></style:style>)")
                .arg(color.rgb())
                .arg(color.name());
        pages += QString(R"(<draw:page draw:style-name="s%1"/>)").arg(color.rgb());
    }
    return flatDocument("presentation", styles.toUtf8(), pages.toUtf8());
}

/// The LibreOffice processes that this test has caused, known by its private folder.
QList<int> officesUnder(const QString& folder)
{
    QList<int> found;
    for (const QString& pid : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        const QByteArray command = contentsOf("/proc/" + pid + "/cmdline");
        // Arguments in cmdline end with a zero byte, so the first part is the program itself. The
        // check on it leaves out the soffice launcher, whose command line can hold the same
        // folder.
        if (command.split('\0').first().endsWith("soffice.bin")
            && command.contains(folder.toUtf8()))
            found << pid.toInt();
    }
    return found;
}

QString xdotool(const QStringList& arguments)
{
    Running tool("xdotool", arguments);
    tool.waitForFinished();
    return tool.readAllStandardOutput().trimmed();
}

class LectureTest : public OverlayFixture
{
protected:
    // Converting starts a whole LibreOffice, so the static folder keeps the result for later tests
    // of this process. The file name has a space and letters beyond ASCII, which the path through
    // soffice and openPpt has to bear.
    [[nodiscard]] bool lecture()
    {
        static const QTemporaryDir folder;
        const QString path = folder.filePath("第 1 课.pptx");
        if (!QFile::exists(path)) {
            Running("soffice",
                    {"--headless", "--convert-to", "pptx", "--outdir", folder.path(),
                     fileWith(folder.filePath("第 1 课.fodp"), slidesOf({Qt::green, Qt::blue}))})
                .waitForFinished(kOfficeLimitMs);
        }
        overlay = std::make_unique<PPT_View>();
        if (!overlay->openPpt(path))
            return false;
        overlay->show();
        return showsSlide(Qt::green);
    }

    [[nodiscard]] bool showsSlide(const QColor& color)
    {
        // The point 900, 700 lies away from the ink, which is drawn at height 300, so it shows the
        // slide's own colour.
        return waitFor([&] {
            return view().takesInk() && colorsMatch(screenshot().pixelColor(900, 700), color, 12);
        });
    }

    static QList<int> ourOffices() { return officesUnder(platform::privateTempFolder()); }
};

TEST_F(LectureTest, InkComesBackWithItsSlideAndEscapeEndsLibreOffice)
{
    ASSERT_TRUE(lecture());
    drag(view(), pointsAlong({400, 300}, {900, 300}));
    EXPECT_TRUE(shows(Qt::red, {600, 300}));

    view().actionClicked(ActionId::NextPage);
    ASSERT_TRUE(showsSlide(Qt::blue));
    EXPECT_TRUE(shows(Qt::blue, {600, 300}));
    view().actionClicked(ActionId::PreviousPage);
    ASSERT_TRUE(showsSlide(Qt::green));
    EXPECT_TRUE(shows(Qt::red, {600, 300}));

    EXPECT_THAT(ourOffices(), SizeIs(1));
    xdotool({"key", "Escape"});
    EXPECT_TRUE(waitFor([&] { return !overlay->isVisible() && ourOffices().isEmpty(); }));
}

TEST_F(LectureTest, OverlayClosesWhenLibreOfficeDies)
{
    ASSERT_TRUE(lecture());
    ASSERT_THAT(ourOffices(), SizeIs(1));
    // SIGKILL leaves LibreOffice no chance to close its show, so the overlay has to notice the
    // loss by itself.
    kill(ourOffices().first(), SIGKILL);
    EXPECT_TRUE(waitFor([&] { return !overlay->isVisible(); }));
}

TEST_F(LectureTest, FileThatIsNoPresentationIsReported)
{
    const QTemporaryDir folder;
    dialogs.expectMessage();
    EXPECT_FALSE(PPT_View().openPpt(fileWith(folder.filePath("a.pptx"), "not slides")));
    EXPECT_THAT(dialogs.messages(), ElementsAre("Open ppt Fail"));
    EXPECT_TRUE(waitFor([] { return ourOffices().isEmpty(); }));
}

class PaginorTest : public OverlayFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(waitFor([] { return platform::findWindow("Paginor") != platform::kNoWindow; }));
    }

    // Returns the smallest box round the red pixels, null if there are none. The tolerance of 110
    // lets in ink whose edge is blended with the page.
    static QRect redOnScreen(const QRect& area)
    {
        const QImage screen = screenshot();
        QRect box;
        for (int y = area.top(); y < area.bottom(); ++y) {
            for (int x = area.left(); x < area.right(); ++x) {
                if (colorsMatch(screen.pixelColor(x, y), Qt::red, 110))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    void checkThatInkLandsWhereItIsDrawn(const QPoint& from)
    {
        // About 50 pixels of room on each side of a stroke 160 wide and 100 high, so ink that
        // lands somewhat off is still measured.
        const QRect area(from - QPoint(50, 50), QSize(260, 200));
        ASSERT_TRUE(annotate());
        drag(view(), pointsAlong(from, from + QPoint(160, 100), 4));
        // The ink shows as the pen moves, and its last segment with the paint that the lifting
        // brings: the stroke is measured once the screen has come to rest.
        QRect drawn;
        ASSERT_TRUE(waitFor([&] {
            const QRect before = std::exchange(drawn, redOnScreen(area));
            // The width keeps two empty boxes, which are equal too, from passing as a screen at
            // rest.
            return drawn.width() > 100 && drawn == before;
        }));
        clickLogo();
        ASSERT_TRUE(waitFor([&] { return page().objects().isEmpty(); }, kOfficeLimitMs));
        // The overlay must be gone before the second measurement, or its own ink could be taken
        // for ink in the document.
        overlay.reset();
        platform::flushWindowChanges();

        QRect landed;
        EXPECT_TRUE(waitFor(
            [&] {
                landed = redOnScreen(area);
                // Each edge may be off by 5 pixels either way: the box must fit into the drawn one
                // grown by 5 and hold the one shrunk by 5.
                return drawn.adjusted(-5, -5, 5, 5).contains(landed)
                       && landed.contains(drawn.adjusted(5, 5, -5, -5));
            },
            20'000))
            << testing::PrintToString(drawn) << testing::PrintToString(landed);
    }

    /// Returns once the screen has changed from `before` and come to rest.
    static void waitForChange(const QImage& before)
    {
        QImage last;
        EXPECT_TRUE(waitFor([&] {
            QTest::qWait(700);
            // Pictures reduced to 480 by 270 are compared, so a change of few pixels may go
            // unnoticed. At least two rounds are needed, since last is null in the first.
            const QImage now = screenshot().scaled(480, 270);
            return std::exchange(last, now) == now && now != before.scaled(480, 270);
        }));
    }

    void checkDocument(const QString& name, const QByteArray& contents)
    {
        const QString profile = qEnvironmentVariable("XDG_CONFIG_HOME") + "/libreoffice/4/user";
        QDir().mkpath(profile);
        // Must be in place before soffice starts; without it the tip of the day could cover the
        // document.
        fileWith(profile + "/registrymodifications.xcu", R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion"><value>99.9</value></prop></item>
</oor:items>)");
        const QTemporaryDir folder;
        const QImage empty = screenshot();
        Running office("soffice",
                       {"--norestore", "--nologo", fileWith(folder.filePath(name), contents)});
        // Created after office and folder, so it runs before their destructors, also when an
        // ASSERT leaves early. The soffice launcher runs soffice.bin as another process, which
        // ending office alone could leave running.
        const auto end = qScopeGuard([&] {
            for (int pid : officesUnder(folder.path()))
                kill(pid, SIGKILL);
            office.waitForFinished();
        });
        QString window;
        ASSERT_TRUE(waitFor(
            [&] {
                return !(window = xdotool({"search", "--onlyvisible", "--name", name})).isEmpty();
            },
            kOfficeLimitMs));
        Running("wmctrl", {"-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"})
            .waitForFinished();
        waitForChange(empty);
        checkThatInkLandsWhereItIsDrawn({800, 400});

        const QImage before = screenshot();
        // X counts the display's pixels.
        const QPoint zoomAt = (QPointF(800, 400) * qApp->devicePixelRatio()).toPoint();
        // Button 4 is the wheel turned up in X; with Ctrl held, three clicks zoom the document in.
        xdotool({"mousemove", QString::number(zoomAt.x()), QString::number(zoomAt.y()), "keydown",
                 "ctrl", "click", "--repeat", "3", "4", "keyup", "ctrl"});
        waitForChange(before);
        // Another place than before, as red from the first stroke inside the area would be
        // measured too.
        checkThatInkLandsWhereItIsDrawn({760, 780});
    }

    Running paginor{QCoreApplication::applicationDirPath() + "/paginor"};
};

TEST_F(PaginorTest, WithNoDocumentTheAnswerIsNoAndTheFolderIsEmptied)
{
    Running second(paginor.program());
    EXPECT_TRUE(second.waitForFinished() && second.exitCode() == 0);

    const QDir folder(platform::handover::folder());
    // A subfolder and a well-named picture must both go, though there is no document to take the
    // picture.
    folder.mkpath(folder.filePath("nested"));
    screenshot().copy(0, 0, 30, 40).save(folder.filePath("7--10--20-30-40.png"));
    platform::MessageWindow requester;
    QList<qint64> reply;
    QObject::connect(&requester, &platform::MessageWindow::received, [&](const auto& message) {
        reply = {message.wParam, message.lParam};
    });
    platform::postMessage(platform::findWindow("Paginor"),
                          {platform::MessageNumber(2130), 102, requester.handle()});
    ASSERT_TRUE(waitFor([&] { return !reply.isEmpty(); }));
    EXPECT_THAT(reply, ElementsAre(103, 0));
    EXPECT_TRUE(folder.isEmpty());
}

TEST_F(PaginorTest, NamesMayHoldNegativePlaces)
{
    // The first hyphen of a pair separates, the second is the sign. The wrong case of the ending
    // or a missing number makes the name invalid.
    EXPECT_EQ(parsePictureName("7--10--20-30-40.png"), QRect(-10, -20, 30, 40));
    EXPECT_FALSE(parsePictureName("7-10-20-30-40.PNG"));
    EXPECT_FALSE(parsePictureName("7-10-20-30.png"));
}

// A suite each, so that they run side by side.
using ImpressInkTest = PaginorTest;
using WriterInkTest = PaginorTest;
using CalcInkTest = PaginorTest;

TEST_F(ImpressInkTest, LandsWhereItWasDrawnAtTwoZoomLevels)
{
    checkDocument("slides.fodp", slidesOf({Qt::white}));
}

TEST_F(WriterInkTest, LandsWhereItWasDrawnAtTwoZoomLevels)
{
    checkDocument(
        "text.fodt",
        flatDocument("text", {}, QByteArray("<text:p>A line of text</text:p>").repeated(120)));
}

TEST_F(CalcInkTest, LandsWhereItWasDrawnAtTwoZoomLevels)
{
    checkDocument("sheet.fods", flatDocument("spreadsheet", {}, "<table:table/>"));
}

} // namespace

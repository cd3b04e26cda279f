/*
 * Saves, opens and damages lesson files through the board's document and checks both the bytes on
 * disk and the lesson left open. Expected bytes come from Fields and blankLesson, and the
 * fixture's saved() and open() carry files to and from the test's folder. A dialog's answer is
 * queued before the action that raises it, as the dialog runs inside that call. Saving also makes
 * its path the document's own, which later steps in several tests build on.
 */
#include "foundation/Desktop.h"
#include "pages/PageEditor.h"
#include "pages/history/Recorder.h"
#include "support/BoardFixture.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Strokes.h"
#include "views/lesson/LessonDocument.h"

#include <QDir>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Stands at the head of the file, again before each page, and in each object's record.
constexpr int kStamp = 20160726;
constexpr auto kDamaged = "The current file has been destroyed";
constexpr auto kSaveQuestion = "Are you save current file?";

/// Bytes written with Qt alone, sharing nothing with the code under test.
struct Fields
{
    // Qt's encoding of colours, pictures and paths depends on the stream version, so it is pinned
    // here whatever Qt runs the test.
    Fields() { out.setVersion(QDataStream::Qt_5_3); }

    // Must stay declared before the stream, which is built on its address.
    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
};

// With no pages, or a negative count, the loop adds nothing and the 24-byte header stands alone:
// the stamp (4), two doubles (16) and the page count (4).
QByteArray blankLesson(double width, double height, int pages, int logCount = 0)
{
    Fields file;
    file.out << kStamp << width << height << pages;
    for (int id = 1; id <= pages; ++id)
        file.out << kStamp << QColor(Qt::white) << QPixmap() << id << 0 << 0 << 0 << logCount;
    return file.bytes;
}

class LessonFileTest : public BoardFixture
{
protected:
    LessonDocument& document() { return view.document(); }

    // A failed save is recorded but doesn't end the test, as a function that returns a value can't
    // use ASSERT_TRUE.
    QString saved(const QString& name = "lesson.iwb")
    {
        EXPECT_TRUE(document().saveTo(folder.filePath(name)));
        return folder.filePath(name);
    }

    // Uses a name of its own, so that the lesson saved as lesson.iwb is not overwritten.
    bool open(const QByteArray& bytes)
    {
        return document().openPath(fileWith(folder.filePath("other.iwb"), bytes));
    }
};

// Builds the whole file by hand for one moved stroke with a linked file, then opens those same
// bytes, so that writing and reading are held to one layout. Ids and times are taken from the
// board, as they can't be known beforehand.
TEST_F(LessonFileTest, FileHoldsExactlyTheAgreedFields)
{
    drag(view, {{100, 100}, {200, 100}});
    BaseObject* stroke = page().objects().value(0);
    ASSERT_TRUE(stroke);
    const QString notes = fileWith(folder.filePath("notes.txt"), "homework");
    stroke->setLinker(notes, FileOrigin::Teacher);
    stroke->setLinkerType(LinkerType::File);
    stroke->moveBy(7, 9);

    // Each point is the mean of those before it, and one that lags is added again.
    const QList<QPointF> points{{100, 100}, {100.1, 100}, {150, 100}, {500.0 / 3, 100}, {175, 100}};
    // The points' bounds with 7 added on each side: x runs from 100 - 7 = 93 to 175 + 7 = 182, and
    // y from 93 to 107. The move by (7, 9) doesn't show here.
    const QRectF rect(93, 93, 89, 14);
    QPainterPath outline, handles, clip;
    outline.addPolygon(points.toVector());
    handles.addRect(rect);
    // Centred on the rectangle's top right corner, (182, 93); the last ellipse is centred on the
    // bottom right one, (182, 107).
    handles.addRect(172, 83, 20, 20);
    handles.addEllipse(127, 68, 20, 20);
    handles.addEllipse(172, 97, 20, 20);
    // The fill rule is streamed with the path, so it counts in the comparison as the shapes do.
    handles.setFillRule(Qt::WindingFill);
    clip.addRect(rect);
    clip.addRect(-100000, -100000, 1, 1);
    clip.addRect(1000000, 100000, 1, 1);
    QPainterPathStroker stroker;
    // The hit path reaches 16 to each side of the line, far beyond the ink, which is 2 wide.
    stroker.setWidth(32);
    QImage raster(89, 14, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    painter.setRenderHint(QPainter::Antialiasing);
    // Brings the rectangle's corner to the image's origin, so the first point, (100, 100), is
    // drawn at (7, 7).
    painter.translate(-93, -93);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    painter.end();

    const int id = stroke->objectId();
    // The stroke's points are one packed run in the log, and a command each in the file.
    const auto& log = page().recorder().commands();
    ASSERT_THAT(log, SizeIs(2));
    ASSERT_EQ(log[1]->stepCount(), points.size());
    Fields file;
    file.out << kStamp << 1918.0 << 1078.0 << 1;
    file.out << kStamp << QColor(22, 84, 69) << QPixmap() << page().pageId() << 0 << 1;
    file.out << 2 << kStamp << rect << QColor(Qt::black) << 2 << id << 2.0 << 0 << 1.0 << false
             << 1.0;
    file.out << 1.0 << 0.0 << 0.0 << 1.0 << 0.0 << 0.0 << outline << handles;
    // The move is kept apart from the points and paths, which stay unshifted. The linked file goes
    // in with its path, its name and its bytes.
    file.out << 2 << 0 << notes << QPointF(7, 9) << true << QString("notes.txt")
             << QByteArray("homework");
    file.out << points << clip << stroker.createStroke(outline) << raster << true << 4;
    // One added object and five points make six commands, though the log holds two.
    file.out << 0 << 6;
    file.out << QString("AddObjectCommand") << log[0]->time() << QString("AddObjectCommand") << 1
             << id;
    // The second command repeats the first point, (100, 100), where the stroke's own list has
    // (100.1, 100). The others are equal in both.
    for (int i = 0; i < points.size(); ++i) {
        file.out << QString("AddPointCommand") << log[1]->stepTime(i) << QString("AddPointCommand")
                 << (i == 1 ? points[0] : points[i]) << false << id;
    }
    EXPECT_EQ(contentsOf(saved()).toHex(), file.bytes.toHex());

    // The six commands must come back as two, with the points packed into one run again.
    const QImage before = rendered(page());
    ASSERT_TRUE(open(file.bytes));
    EXPECT_EQ(rendered(page()), before);
    ASSERT_THAT(page().recorder().commands(), SizeIs(2));
    EXPECT_EQ(page().recorder().commands()[1]->stepCount(), points.size());
    EXPECT_EQ(contentsOf(page().findObject(id)->linker()), "homework");
}

// Covers an empty file, foreign text, a file cut two bytes into the first page's colour (24 + 4 +
// 2 = 30), a page without width, a huge one and a negative page count.
TEST_F(LessonFileTest, DamagedFileLeavesTheOpenLessonAlone)
{
    draw();
    const QString path = saved();
    const QByteArray good = contentsOf(path);
    const PageScene* shown = &page();

    for (const QByteArray& bad :
         {QByteArray(), QByteArray("not a lesson at all"), good.left(30), blankLesson(0, 1078, 1),
          blankLesson(1e8, 1e8, 1), blankLesson(1918, 1078, -1)}) {
        dialogs.expectMessage();
        EXPECT_FALSE(open(bad));
        EXPECT_EQ(dialogs.messages().last(), kDamaged);
    }
    dialogs.expectMessage();
    EXPECT_FALSE(document().openPath(folder.filePath("missing.iwb")));
    // The lesson was saved above, so the file picker comes at once, with no question about saving.
    dialogs.expectAndCancel();
    command(ActionId::OpenFile);

    EXPECT_EQ(&page(), shown);
    EXPECT_EQ(document().filePath(), path);
}

TEST_F(LessonFileTest, FullPageSavedAgainAfterOpeningIsTheSameFileAndCutShortIsRefused)
{
    // Strokes are read a few hundred at a time; every third got a point after it was finished,
    // so its hit path doesn't follow from its points and has to be kept.
    for (int i = 0; i < 700; ++i) {
        auto stroke = strokeThrough({{10.0 + i, 20}, {40.0 + i, 60.5 + i % 13}, {90.0 + i, 30}});
        if (i % 3 == 0)
            stroke->addPoint({95.0 + i, 80});
        page().editor().pushAddObject(std::move(stroke));
    }
    const QByteArray written = contentsOf(saved());
    ASSERT_TRUE(document().openPath(folder.filePath("lesson.iwb")));
    ASSERT_THAT(page().objects(), SizeIs(700));
    // Compared inside EXPECT_TRUE, so that a failure doesn't print two large files.
    EXPECT_TRUE(contentsOf(saved()) == written);

    // However much can be read before the cut, none of it may reach the open lesson.
    for (const double kept : {0.3, 0.6, 0.9}) {
        dialogs.expectMessage();
        EXPECT_FALSE(open(written.left(int(written.size() * kept)))) << kept;
        EXPECT_EQ(dialogs.messages().last(), kDamaged);
    }
    EXPECT_THAT(page().objects(), SizeIs(700));
}

TEST_F(LessonFileTest, FailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    draw();
    const QString path = saved();
    const QByteArray before = contentsOf(path);
    draw({100, 300}, {500, 300});
    // A file that has a size, but fewer bytes to give; also to root.
    page().objects().first()->setLinker("/sys/devices/system/cpu/online", FileOrigin::Teacher);

    // The first save fails on reading the linked file, the second on a folder that doesn't exist.
    // Neither may change the document's path or count the edits as saved.
    dialogs.expectMessage();
    EXPECT_FALSE(document().saveFile());
    dialogs.expectMessage();
    EXPECT_FALSE(document().saveTo(folder.filePath("no such folder/lesson.iwb")));

    EXPECT_EQ(contentsOf(path), before);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("lesson.iwb"));
    EXPECT_TRUE(document().hasUnsavedEdits());
    EXPECT_EQ(document().filePath(), path);
}

// Backing out of either the question or the file picker must leave the lesson open. The four
// messages counted at the end also prove that the first and last NewFile asked nothing.
TEST_F(LessonFileTest, NewAndOpenAskOnlyWhenEditsWouldBeLost)
{
    command(ActionId::NewFile);
    draw();
    dialogs.expectMessage(QMessageBox::Save);
    dialogs.expectAndCancel();
    command(ActionId::NewFile);
    dialogs.expectMessage(QMessageBox::Cancel);
    command(ActionId::OpenFile);
    EXPECT_THAT(page().objects(), SizeIs(1));

    dialogs.expectMessage(QMessageBox::Save);
    // Given without an ending; it is opened below as kept.iwb, so saving has to add it.
    dialogs.expectFile(folder.filePath("kept"));
    command(ActionId::NewFile);
    EXPECT_THAT(page().objects(), SizeIs(0));
    EXPECT_EQ(document().filePath(), "");

    // An added page counts as an edit, even with nothing drawn on it.
    command(ActionId::NewWhitePage);
    dialogs.expectMessage(QMessageBox::Discard);
    dialogs.expectFile(folder.filePath("kept.iwb"));
    command(ActionId::OpenFile);
    EXPECT_THAT(page().objects(), SizeIs(1));
    EXPECT_EQ(lesson().pageCount(), 1);

    command(ActionId::NewFile);
    EXPECT_THAT(dialogs.messages(),
                ElementsAre(kSaveQuestion, kSaveQuestion, kSaveQuestion, kSaveQuestion));
}

TEST_F(LessonFileTest, SaveGoesToThePathLastSavedUnder)
{
    const QByteArray first = contentsOf(saved("first.iwb"));
    const QString second = saved("second.iwb");
    draw();
    command(ActionId::SaveFile);
    EXPECT_EQ(contentsOf(folder.filePath("first.iwb")), first);
    EXPECT_GT(contentsOf(second).size(), first.size());
}

TEST_F(LessonFileTest, LessonFromAnotherScreenFillsThisOneAndTakesInkEverywhere)
{
    for (const QSizeF size : {QSizeF(1278, 718), QSizeF(3838, 2158), QSizeF(1022, 766)}) {
        ASSERT_TRUE(open(blankLesson(size.width(), size.height(), 2)));
        command(ActionId::NewWhitePage);
        const QPoint corner(1880, 1050);
        const auto inkIsShown = [&] {
            // Looks at x = 1580, 300 short of the line's end, for y from 1045 to 1056. The page's
            // green is 84, so a value below 70 means black ink.
            const QImage near = view.grab(QRect(corner - QPoint(305, 5), QSize(10, 12))).toImage();
            for (int y = 0; y < near.height(); ++y) {
                if (near.pixelColor(5, y).green() < 70)
                    return true;
            }
            return false;
        };
        EXPECT_EQ(view.grab().toImage().pixelColor(1915, 1075), QColor(22, 84, 69));

        // Mapped through the view, so the line lies at the same place on the screen whatever the
        // lesson's size.
        const auto path =
            pointsAlong(view.mapToScene(corner - QPoint(800, 0)), view.mapToScene(corner));
        holdAndMove(view, path);
        EXPECT_TRUE(inkIsShown());
        sendMouse(view, QEvent::MouseButtonRelease, path.last());
        EXPECT_TRUE(inkIsShown());

        const QImage before = view.grab().toImage();
        const QString file = saved();
        // The first 20 bytes are the stamp, width and height: the lesson keeps its own size, not
        // this screen's.
        EXPECT_EQ(contentsOf(file).left(20), blankLesson(size.width(), size.height(), 0).left(20));
        ASSERT_TRUE(document().openPath(file));
        // The file opens at its first page, and the ink is on the second.
        command(ActionId::NextPage);
        EXPECT_TRUE(imagesMatch(view.grab().toImage(), before));
    }
    command(ActionId::NewFile);
    EXPECT_EQ(page().sceneRect(), desktopRect());
    EXPECT_TRUE(view.transform().isIdentity());
}

TEST_F(LessonFileTest, LinkThatOnlyNamesALocalFileDoesNotCarryItAway)
{
    const QString secret = folder.filePath("secret.txt");
    auto stroke = strokeThrough({{10, 10}, {90, 10}});
    stroke->setLinker(secret, FileOrigin::Teacher);
    page().editor().pushAddObject(std::move(stroke));
    const QString path = saved();

    // Made after the first save, which would otherwise have taken in its content as the teacher's
    // file. Once the link has been read from a lesson, saving again must not fetch what it names.
    fileWith(secret, "exam answers");
    ASSERT_TRUE(document().openPath(path));
    EXPECT_FALSE(contentsOf(saved()).contains("exam answers"));
}

// Zero pages is accepted, unlike the negative count refused above.
TEST_F(LessonFileTest, LessonWithoutPagesOpensAsOneBlankPage)
{
    ASSERT_TRUE(open(blankLesson(1918, 1078, 0)));
    EXPECT_EQ(lesson().pageCount(), 1);
}

} // namespace

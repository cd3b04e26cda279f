/*
 * Feeds the board through its clipboard, through drops of QMimeData and through handed-in text,
 * then checks what the page holds afterwards. Pasting and dropping act at once, so their results
 * are checked directly. Pictures from the web arrive later, so those checks poll with waitFor. The
 * undo count serves as proof that refused data left no trace.
 */
#include "EditingFixture.h"

#include "elements/content/CombineObject.h"
#include "elements/content/TextObject.h"
#include "foundation/Folders.h"
#include "support/FileContents.h"
#include "support/LoopbackWebServer.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTextDocument>

namespace {

class ClipboardTest : public EditingFixture
{
protected:
    void drop(const QMimeData& data, const QPointF& pos = {200, 100}) { dropOn(view, data, pos); }

    void dropWebPicture(const QString& address)
    {
        QMimeData data;
        data.setHtml("<img src=\"" + address + "\">");
        drop(data);
    }

    // QImage takes the format from the suffix of the name, so the folder gets a real JPEG or PNG
    // file.
    QString pictureFile(const QString& name)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(folder.filePath(name));
        return folder.filePath(name);
    }

    // The page must not be empty, and the cast to a reference throws std::bad_cast if the last
    // object is not text.
    QString lastText()
    {
        return dynamic_cast<TextObject&>(*page().objects().last()).document()->toPlainText();
    }
};

TEST_F(ClipboardTest, CopiesLieOnTheirOriginalsWithIdsOfTheirOwn)
{
    select({addStroke({100, 100}, {300, 100}), addStroke({100, 200}, {300, 200})});
    command(ActionId::Combine);
    select(page().objects());
    command(ActionId::Clone);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

    ASSERT_THAT(page().objects(), SizeIs(3));
    QSet<int> ids;
    for (BaseObject* group : page().objects()) {
        EXPECT_EQ(group->sceneRect(), page().objects().first()->sceneRect());
        for (const BaseObject* object :
             dynamic_cast<CombineObject&>(*group).parts() + ObjectList{group})
            ids << object->objectId();
    }
    // Three groups of two strokes make 3 * (2 + 1) = 9 ids. The set swallows repeats, so an id
    // shared by a copy and its original would leave fewer.
    EXPECT_THAT(ids, SizeIs(9));
}

TEST_F(ClipboardTest, EmptyOrDamagedDataAddsNothingBroken)
{
    command(ActionId::Copy);
    command(ActionId::Paste);
    EXPECT_EQ(undoEntries(), 0);

    const QByteArray record = recordOf(*strokeThrough({{10, 10}, {90, 10}}));
    QMimeData data;
    data.setData("object", QByteArray("\x7f\xff\xff\xff", 4) + record);
    drop(data);
    EXPECT_EQ(undoEntries(), 0);
    // The explicit length is needed because the literal starts with zero bytes. Two records are
    // announced, but the second lacks its last nine bytes, so only the first becomes an object.
    data.setData("object", QByteArray("\0\0\0\2", 4) + record + record.chopped(9));
    drop(data);
    EXPECT_THAT(page().objects(), SizeIs(1));
}

TEST_F(ClipboardTest, PlainTextStaysPlainAndHtmlIsMarkup)
{
    QApplication::clipboard()->setText("a<b and <i>c</i>");
    command(ActionId::Paste);
    EXPECT_EQ(lastText(), "a<b and <i>c</i>");
    EXPECT_EQ(page().toolMode(), ToolMode::Select);

    QMimeData data;
    data.setHtml("<i>c</i>");
    drop(data);
    EXPECT_EQ(lastText(), "c");

    view.handInText("你好");
    EXPECT_EQ(lastText(), "你好");
    EXPECT_EQ(page().objects().last()->sceneRect().topLeft(), QPointF(300, 200));
}

TEST_F(ClipboardTest, DroppedFilesBecomePicturesAndLinksSideBySide)
{
    const QString notes = fileWith(folder.filePath("a<b notes.txt"), "homework");
    QStringList opened;
    // With the other receivers cut off, the links only land in the list and nothing is really
    // opened.
    QObject::disconnect(&page(), &PageScene::openLinker, nullptr, nullptr);
    QObject::connect(&page(), &PageScene::openLinker, &view,
                     [&](LinkerType, const QString& link) { opened << link; });
    QMimeData data;
    // The ftp address carries the path of an existing local file. Taken for a local one, it would
    // put notes into the opened list twice.
    data.setUrls({QUrl::fromLocalFile(pictureFile("IMG_1.JPG")), QUrl("ftp://127.0.0.1" + notes),
                  QUrl::fromLocalFile(notes)});
    drop(data);

    ASSERT_THAT(page().objects(), SizeIs(3));
    EXPECT_EQ(page().objects().first()->sceneRect(), QRectF(200, 100, 40, 30));
    EXPECT_EQ(page().objects().last()->sceneRect().topLeft(), QPointF(300, 100));
    EXPECT_EQ(lastText(), "a<b notes.txt");
    EXPECT_THAT(opened, ElementsAre(notes));
}

TEST_F(ClipboardTest, WebPictureIsDownloadedOrItsFailureReported)
{
    LoopbackWebServer server;
    // The last slash of this address lies in its query, so a file name can't simply be cut off
    // behind the last slash.
    dropWebPicture(server.serve("/a.png?to=/x", contentsOf(pictureFile("a.png")), "image/png"));
    ASSERT_TRUE(waitFor([&] { return !page().objects().isEmpty(); }));
    EXPECT_EQ(colorAt(210, 110), Qt::red);

    dialogs.expectMessage();
    dropWebPicture(server.address("/missing.png"));
    ASSERT_TRUE(waitFor([&] { return dialogs.isDone(); }));
    EXPECT_THAT(dialogs.messages(), ElementsAre("This link does not support download"));

    dropWebPicture(server.address("/a.png?to=/x"));
    // The page goes while its picture may still be loading. The temporary file must vanish all the
    // same, and the picture must not turn up on the page that follows.
    lesson().deletePage(&page());
    EXPECT_TRUE(waitFor([] { return QDir(tempPath()).isEmpty(QDir::Files); }));
    EXPECT_THAT(page().objects(), IsEmpty());
}

} // namespace

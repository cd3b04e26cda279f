/*
 * Checks what pictures, texts and groups show and store. Objects are painted with lookOf() and
 * compared as images, or sent through recordOf() and objectFrom(), which stand for saving and
 * reopening. Blank looks and exact records serve as the measure, so a change in painting or in the
 * record's layout can upset several tests.
 */
#include "Samples.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

namespace {

TEST(ContentTest, PictureErasedWholeStaysInvisibleUntilRestored)
{
    const auto picture = sampleBox<ImageObject>();
    const QImage whole = lookOf({picture.get()});
    picture->eraseAt({-2000, -2000, 4000, 4000});
    // The erased picture is painted from its record, so the erasure has to be stored and not
    // merely held in memory.
    EXPECT_EQ(lookOf({objectFrom(recordOf(*picture)).get()}), lookOf({}));
    picture->restoreAt({-2000, -2000, 4000, 4000});
    EXPECT_EQ(lookOf({picture.get()}), whole);
}

TEST(ContentTest, ReopenedTextGrowsWhenItIsEdited)
{
    const Object text = objectFrom(recordOf(*sampleBox<TextObject>()));
    const QRectF before = text->rect();
    ObjectRelay relay;
    text->setRelay(&relay);
    int changes = 0;
    QObject::connect(&relay, &ObjectRelay::contentChanged, [&] { ++changes; });
    // The edit goes straight to the document, past the object's own methods. The object must
    // notice it by itself, grow downwards from a fixed top left corner and report one change.
    QTextCursor(static_cast<TextObject&>(*text).document()).insertText("more\n");
    EXPECT_EQ(text->rect().topLeft(), before.topLeft());
    EXPECT_GT(text->rect().height(), before.height());
    EXPECT_EQ(changes, 1);
}

TEST(ContentTest, TextShowsThePicturesItCarriesButNoLocalFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("secret.png");
    ASSERT_TRUE(samplePicture().save(path));
    const auto text = sampleBox<TextObject>();
    for (const QString& source : {path, "file://" + path}) {
        text->setHtml(QString("<img src='%1'>").arg(source));
        EXPECT_EQ(lookOf({text.get()}), lookOf({}));
    }
    // A picture carried in the markup does show, which proves that the blank looks above come from
    // refusing the file and not from pictures never being painted.
    text->setHtml("<img src='data:image/png;base64,"
                  + StoredPicture(samplePicture()).png().toBase64() + "'>");
    EXPECT_NE(lookOf({text.get()}), lookOf({}));
}

TEST(ContentTest, MarkupTooCostlyToLayOutIsShownAsWritten)
{
    // Forty tables inside one another, and one cell that claims 20000 by 20000, or 400 million,
    // places.
    for (const QString& html : {QString("<table><tr><td>").repeated(40),
                                QString("<table><tr><td colspan=20000 rowspan=20000>x")}) {
        const auto text = sampleBox<TextObject>();
        text->setHtml(html);
        // The plain text still holds the tags, which it would not if the markup had been parsed.
        EXPECT_EQ(text->document()->toPlainText(), html);
        EXPECT_TRUE(objectFrom(recordOf(*text)));
    }
}

TEST(ContentTest, VastOrDeepMarkupIsPaintedAndSaved)
{
    for (const QString& html : {QString("<p style='font-size:9999999px'>vast"),
                                QString("<img src=x width=99999999 height=99999999>"),
                                QString("<ul><li><span>").repeated(3000) + "deep"}) {
        const auto text = sampleBox<TextObject>();
        text->setHtml(html);
        // The image is not compared: painting has to come to an end, whatever it shows.
        lookOf({text.get()});
        EXPECT_TRUE(objectFrom(recordOf(*text)));
    }
}

TEST(ContentTest, UngroupedPartsStayWhereTheyWereShownAndComeBackExactly)
{
    CombineObject group;
    Object turned = sampleFigure(FigureKind::Cuboid);
    turned->moveBy(40, 30);
    turned->rotateBy(25);
    addOwned(group, std::move(turned));
    addOwned(group, sampleBox<TextObject>());
    group.moveBy(60, 20);
    group.rotateBy(-40);
    group.scaleBy(0.8, 0.8);
    const QImage shown = lookOf({&group});
    const QByteArray record = recordOf(group);

    EXPECT_TRUE(imagesMatch(lookOf(group.takeObjects()), shown, 8, 20));
    // The parts must be back in the group before it is recorded. The records are compared byte by
    // byte, so taking parts out and back may not leave even a rounding error.
    group.regainObjects();
    EXPECT_TRUE(recordOf(group) == record);

    // Parts changed while they are out must keep that change when the group regains them.
    for (BaseObject* part : group.takeObjects())
        part->moveBy(30, 10);
    const QImage moved = lookOf(group.parts());
    group.regainObjects();
    EXPECT_TRUE(imagesMatch(lookOf({&group}), moved, 8, 20));
}

TEST(ContentTest, EraserReachesIntoNestedGroups)
{
    auto inner = std::make_unique<CombineObject>();
    addOwned(*inner, sampleBox<ImageObject>());
    CombineObject outer;
    addOwned(outer, std::move(inner));
    outer.moveBy(100, 0);
    // The group is shifted by 100, so x 280 to 300 is 180 to 200 for the picture, which spans 50
    // to 220. Without that mapping the eraser would miss it.
    outer.eraseAt({280, 120, 20, 20});
    EXPECT_EQ(lookOf({&outer}).pixelColor(290, 130), Qt::white);
    outer.restoreAt({280, 120, 20, 20});
    EXPECT_EQ(lookOf({&outer}).pixelColor(290, 130), Qt::red);
}

TEST(ContentTest, GroupOwnsWhatItReadAndRefusesEndlessNesting)
{
    QByteArray opening = recordOf(CombineObject());
    opening.back() = 1; // the count of its parts
    const QByteArray core = recordOf(*sampleLine(LineKind::Arrow));
    EXPECT_FALSE(objectFrom(opening.repeated(5000) + core));

    // The line at the core counts as a level too, hence one group fewer than the limit.
    Object group = objectFrom(opening.repeated(RecordReader::Nesting::kMaxDepth - 1) + core);
    ASSERT_TRUE(group);
    EXPECT_EQ(static_cast<CombineObject&>(*group).depth(), RecordReader::Nesting::kMaxDepth);
    const QPointer<BaseObject> part = static_cast<CombineObject&>(*group).parts().first();
    // The QPointer turns null when its object is deleted, which shows that the group deletes its
    // parts.
    group.reset();
    EXPECT_FALSE(part);
}

} // namespace

/*
 * Loads 3DS models, whole and damaged, and checks that a model dropped on a page is seen, turns
 * with a finger and comes back after redo and reopening. The view is expected to give up its
 * OpenGL viewport when no model is on the page, which getsOpenGl reads from the viewport's class.
 */
#include "PlayerFixture.h"

#include "elements/players/OpenglObject.h"
#include "support/Fingers.h"
#include "support/Models.h"

#include <QDir>

namespace {

class ModelTest : public PlayerFixture
{
protected:
    [[nodiscard]] bool getsOpenGl(bool wanted) const
    {
        return waitFor([&] { return view.viewport()->inherits("QOpenGLWidget") == wanted; });
    }
};

TEST_F(ModelTest, RealFilesLoad)
{
    const auto files = QDir("/usr/share/assimp/models/3DS").entryInfoList({"*.3ds"});
    // An absent folder gives an empty list, with which the loop would pass without testing
    // anything.
    ASSERT_GE(files.size(), 5);
    for (const QFileInfo& file : files) {
        C3dsReader reader;
        EXPECT_TRUE(reader.load(file.filePath()) && reader.extent() > 0)
            << qPrintable(file.fileName());
    }
}

TEST_F(ModelTest, ReaderEndsOnDamagedFiles)
{
    C3dsReader reader;
    const auto load = [&](const QByteArray& bytes) {
        return reader.load(fileWith(folder.filePath("a.3ds"), bytes));
    };
    const QByteArray whole = redSquareModel();
    // Cuts the file at each length and sets each byte to three values in turn. The results are
    // ignored: the point is that load returns.
    for (int i = 0; i < whole.size(); ++i) {
        load(whole.left(i));
        for (const char byte : {'\0', '\5', '\xff'})
            load(QByteArray(whole).replace(i, 1, &byte, 1));
    }
    // The inner chunk states length 0, with which a reader that went by it would stay on the spot.
    EXPECT_FALSE(load(modelChunk(0x4D4D, littleEndian<quint16>({0x1234, 0, 0}))));
    EXPECT_FALSE(load(modelChunk(0x1234, whole)));
    EXPECT_FALSE(load(whole.chopped(1)));
    // An unknown chunk after the model may claim a length beyond the file's end without spoiling
    // what was read.
    EXPECT_TRUE(load(whole + littleEndian<quint16>({0x1234, 0xffff, 0xffff})));
    EXPECT_EQ(reader.extent(), 2);
}

TEST_F(ModelTest, ModelIsSeenHoweverItCameAndTurnsUnderAFinger)
{
    const QPointF corner(230, 130);
    const QColor paper = rendered(page()).pixelColor(corner.toPoint());
    drop(QUrl::fromLocalFile(fileWith(folder.filePath("a.3DS"), redSquareModel())));
    ASSERT_TRUE(shows(corner, Qt::red));
    EXPECT_EQ(rendered(page()).pixelColor(corner.toPoint()), paper);

    command(ActionId::Undo);
    EXPECT_TRUE(getsOpenGl(false));
    command(ActionId::Redo);
    EXPECT_TRUE(shows(corner, Qt::red));
    command(ActionId::NewWhitePage);
    EXPECT_TRUE(getsOpenGl(false));
    reopen();
    ASSERT_TRUE(shows(corner, Qt::red));

    command(ActionId::Select);
    Fingers(view).drag({450, 350}, {450, 470});
    // A drag of 120 down gives 60 degrees. The square then looks lower, so the corner shows paper
    // while the middle height stays red.
    EXPECT_EQ(last<OpenglObject>().rotationX(), 60);
    EXPECT_TRUE(shows(corner, paper));
    EXPECT_TRUE(shows({230, 350}, Qt::red));

    EXPECT_TRUE(view.viewport()->acceptDrops());
    drop(QUrl::fromLocalFile(folder.filePath("a.3DS")));
    EXPECT_EQ(page().objects().size(), 2);
}

} // namespace

#include "PlayerFixture.h"

#include "elements/players/OpenglObject.h"
#include "support/Fingers.h"

#include <QDir>
#include <QtEndian>

namespace {

template <typename T>
QByteArray numbers(std::initializer_list<T> values)
{
    QByteArray bytes(int(values.size() * sizeof(T)), 0);
    qToLittleEndian<T>(values.begin(), values.size(), bytes.data());
    return bytes;
}

QByteArray chunk(quint16 id, const QByteArray& payload)
{
    return numbers({id}) + numbers({quint32(payload.size() + 6)}) + payload;
}

/// A flat red square, and a face that names vertices which don't exist.
QByteArray redSquare()
{
    const QByteArray name("a", 2);
    const QByteArray material =
        chunk(0xA000, name) + chunk(0xA020, chunk(0x11, numbers<quint8>({255, 0, 0})));
    const QByteArray mesh =
        chunk(0x4110, numbers<quint16>({4}) + numbers<float>({0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0}))
        + chunk(0x4120, numbers<quint16>({3, 0, 1, 2, 0, 0, 2, 3, 0, 4, 900, 65535, 0})
                            + chunk(0x4130, name + numbers<quint16>({4, 0, 1, 2, 77})));
    return chunk(
        0x4D4D, chunk(0x3D3D, chunk(0xAFFF, material) + chunk(0x4000, name + chunk(0x4100, mesh))));
}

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
    const QByteArray whole = redSquare();
    for (int i = 0; i < whole.size(); ++i) {
        load(whole.left(i));
        for (const char byte : {'\0', '\5', '\xff'})
            load(QByteArray(whole).replace(i, 1, &byte, 1));
    }
    EXPECT_FALSE(load(chunk(0x4D4D, numbers<quint16>({0x1234, 0, 0}))));
    EXPECT_FALSE(load(chunk(0x1234, whole)));
    EXPECT_FALSE(load(whole.chopped(1)));
    EXPECT_TRUE(load(whole + numbers<quint16>({0x1234, 0xffff, 0xffff})));
    EXPECT_EQ(reader.extent(), 2);
}

TEST_F(ModelTest, ModelIsSeenHoweverItCameAndTurnsUnderAFinger)
{
    const QPointF corner(230, 130);
    const QColor paper = rendered(page()).pixelColor(corner.toPoint());
    drop(QUrl::fromLocalFile(fileWith(folder.filePath("a.3DS"), redSquare())));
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
    EXPECT_EQ(last<OpenglObject>().rotationX(), 60);
    EXPECT_TRUE(shows(corner, paper));
    EXPECT_TRUE(shows({230, 350}, Qt::red));

    EXPECT_TRUE(view.viewport()->acceptDrops());
    drop(QUrl::fromLocalFile(folder.filePath("a.3DS")));
    EXPECT_EQ(page().objects().size(), 2);
}

} // namespace

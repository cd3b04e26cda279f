/*
 * Checks that records are written and read byte for byte as Qt's data stream does at version 5.3,
 * and that broken ones are refused. bytesOf() lays down reference bytes with QDataStream itself;
 * tests compare RecordWriter's output with them, or feed them, whole or damaged, to a
 * RecordReader. Other tests cover the chunked writer, pictures, files unpacked from records, and
 * ids. The ids are kept behind free functions, with nothing here to clear them between tests.
 */
#include "foundation/Folders.h"
#include "foundation/Ids.h"
#include "foundation/records/ChunkedWriter.h"
#include "foundation/records/EmbeddedFile.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "foundation/records/StoredPath.h"
#include "foundation/records/StoredPicture.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Printers.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

// The C++ type of an argument decides its bytes: an int takes four, a double eight, a bool one. So
// bytesOf(2, 1.0) is 12 bytes but bytesOf(2, 1) is 8, and writing 1 for 1.0 changes the record's
// layout.
template <typename... Fields>
QByteArray bytesOf(const Fields&... fields)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_3);
    (out << ... << fields);
    return bytes;
}

template <typename T>
bool isRefusedAs(const QByteArray& bytes)
{
    RecordReader in(bytes);
    in.read<T>();
    return !in.ok();
}

// One bit per pixel keeps huge pictures small in memory: 9000 by 9000 takes about 10 MB instead of
// the 324 MB of a 32-bit format.
QImage plainImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    return image;
}

// Later stream versions write more for a font, so a writer left at Qt's default version would fail
// the comparison.
TEST(RecordTest, FontsHaveTheOldStreamVersionsLength)
{
    QByteArray bytes;
    RecordWriter(&bytes) << QFont("Serif", 12);
    EXPECT_EQ(bytes, bytesOf(QFont("Serif", 12)));
    EXPECT_FALSE(isRefusedAs<QFont>(bytes));
}

TEST(RecordTest, HostileFieldsAreRefused)
{
    const int moveTo = QPainterPath::MoveToElement;
    const int curveTo = QPainterPath::CurveToElement;
    EXPECT_TRUE(isRefusedAs<double>(bytesOf(double(NAN))));
    // 1e300 is finite, so a check for NaN and infinity wouldn't stop it; the size of a coordinate
    // has to be limited as well.
    EXPECT_TRUE(isRefusedAs<QPointF>(bytesOf(1.0, 1e300)));
    EXPECT_TRUE(isRefusedAs<QPointF>(bytesOf(double(NAN), 1.0)));
    EXPECT_TRUE(isRefusedAs<QPointF>(bytesOf(1.0)));
    // The count promises 2147483647 points of 16 bytes, some 34 GB, and one point follows. The
    // count has to be doubted before room is made for it.
    EXPECT_TRUE(isRefusedAs<QList<QPointF>>(bytesOf(0x7fffffff, 1.0, 1.0)));
    EXPECT_TRUE(isRefusedAs<QList<QPointF>>(bytesOf(-1)));
    const QVector<QPointF> points{{1, 2}, {-3, 4.5}};
    EXPECT_EQ(RecordReader(bytesOf(points)).read<QVector<QPointF>>(), points);
    EXPECT_TRUE(isRefusedAs<QVector<QPointF>>(bytesOf(points).chopped(1)));
    EXPECT_TRUE(isRefusedAs<QVector<QPointF>>(bytesOf(2, 1.0, 1.0, 1.0, 1e300)));
    EXPECT_TRUE(isRefusedAs<QVector<QPointF>>(bytesOf(2, 1.0, 1.0, double(NAN), 1.0)));
    EXPECT_TRUE(isRefusedAs<QVector<QPointF>>(bytesOf(0x7fffffff, 1.0, 1.0)));
    EXPECT_TRUE(isRefusedAs<QVector<QPointF>>(bytesOf(-1)));
    EXPECT_TRUE(isRefusedAs<QByteArray>(bytesOf(0x7ffffff0, 0)));
    EXPECT_TRUE(isRefusedAs<QString>(bytesOf(0x7ffffff0, 0)));
    EXPECT_TRUE(isRefusedAs<QPainterPath>(bytesOf(0x7fffffff, moveTo, 0.0, 0.0)));
    // A curveTo element is the first of three that make up a curve, and the path ends before the
    // other two. The two integers after the elements are the index where the last subpath starts
    // and the fill rule.
    EXPECT_TRUE(isRefusedAs<QPainterPath>(bytesOf(2, moveTo, 0.0, 0.0, curveTo, 1.0, 1.0, 0, 0)));
    EXPECT_TRUE(isRefusedAs<QPainterPath>(bytesOf(2, moveTo, 0.0, 0.0, moveTo, 1.0, 1.0, 9, 0)));
    EXPECT_TRUE(isRefusedAs<StoredPicture>(bytesOf(plainImage(9000, 9000))));

    QByteArray picture = bytesOf(plainImage(40, 30));
    EXPECT_FALSE(isRefusedAs<StoredPicture>(picture));
    EXPECT_TRUE(isRefusedAs<StoredPicture>(picture.chopped(1)));
    // A PNG ends with a 12-byte IEND chunk, and the chunk before it with a 4-byte checksum, so the
    // byte 20 from the end is data under that checksum. The length stays the same; the contents
    // alone can tell the damage.
    picture[picture.size() - 20] = char(~picture[picture.size() - 20]);
    EXPECT_TRUE(isRefusedAs<StoredPicture>(picture));
}

TEST(RecordTest, ReaderFindsAValueAnywhereAndGoesOnAfterAFailure)
{
    constexpr qint32 kValue = 20160726;
    constexpr qint64 kSeam = 1 << 20; // where the search reads its next piece
    // The value starts at the front, lies across the seam with two bytes on either side, ends
    // right at the seam, and fills the last four bytes.
    for (const qint64 at : {qint64(0), kSeam - 2, kSeam - 4, 3 * kSeam - 4}) {
        QByteArray bytes(3 * kSeam, '\0');
        // Big-endian, as QDataStream writes integers by default. No byte of the value is zero, so
        // the zeros around it can't form a second match.
        qToBigEndian(kValue, bytes.data() + at);
        RecordReader in(bytes);
        // Moves the reader to byte 8, so that the check of position() below shows that a search
        // leaves the reader in place.
        in.read<qint64>();
        EXPECT_EQ(in.find(kValue, 0), at);
        EXPECT_EQ(in.find(kValue, at + 1), -1);
        EXPECT_EQ(in.position(), 8);

        // Puts the reader in its failed state; restartAt() has to clear that as well as move.
        in.require(false);
        in.restartAt(at);
        EXPECT_EQ(in.read<qint32>(), kValue);
        EXPECT_TRUE(in.ok());
    }
}

// The yardstick is what Qt makes of a record, written out again, not the record itself. Reading as
// a QPainterPath and reading as a StoredPath must both match it.
TEST(RecordTest, PathsReadBackToTheSameBytesAndBounds)
{
    const int moveTo = QPainterPath::MoveToElement;
    const int lineTo = QPainterPath::LineToElement;
    QPainterPath curved(QPointF(1, 2));
    curved.cubicTo(5, -3, 8, 9, 4, 4);
    curved.closeSubpath();
    curved.addEllipse(10, 10, 30, 20);
    curved.setFillRule(Qt::WindingFill);
    QPainterPath stroked = QPainterPathStroker().createStroke(curved);
    // The hand-made records hold a count, then type, x and y for every element, then the start
    // index and the fill rule, where 1 is Qt::WindingFill.
    const QByteArray records[] = {
        bytesOf(curved),
        bytesOf(stroked),
        // What Qt's own calls would merge or start elsewhere, as another program may write it.
        bytesOf(3, moveTo, 1.0, 1.0, moveTo, 2.0, 2.0, lineTo, 3.0, 3.0, 0, 0),
        bytesOf(3, moveTo, 1.0, 1.0, lineTo, 1.0, 1.0, lineTo, 3.0, 3.0, 0, 0),
        bytesOf(3, moveTo, 1.0, 1.0, lineTo, 2.0, 5.0, moveTo, 3.0, 3.0, 0, 1),
        bytesOf(1, moveTo, 7.0, 8.0, 0, 0),
    };
    for (const QByteArray& record : records) {
        SCOPED_TRACE(record.toHex().toStdString());
        QPainterPath qtRead;
        QDataStream in(record);
        in >> qtRead;
        const QPainterPath path = RecordReader(record).read<QPainterPath>();
        EXPECT_EQ(path, qtRead);
        EXPECT_EQ(bytesOf(path), bytesOf(qtRead));
        const StoredPath stored = RecordReader(record).read<StoredPath>();
        QByteArray again;
        RecordWriter(&again) << stored;
        EXPECT_EQ(again, bytesOf(qtRead));
        if (!qtRead.isEmpty()) {
            EXPECT_EQ(stored.controlPointRect(), qtRead.controlPointRect());
        }
    }
}

TEST(RecordTest, PathsMadeByTheirElementsAreStoredQuicklyAsQtStoresThem)
{
    QPainterPath line(QPointF(1, 2));
    line.lineTo(3, 4);
    line.lineTo(-5, 6.5);
    QPainterPath curved = line;
    curved.moveTo(9, 9);
    curved.cubicTo(1, 1, 2, 3, 4, 5);
    QPainterPath closed = curved;
    closed.closeSubpath();
    QPainterPath moves;
    moves.moveTo(1, 1);
    moves.moveTo(2, 2); // takes the place of the first
    moves.lineTo(3, 3);
    moves.moveTo(4, 4);
    moves.setFillRule(Qt::WindingFill);
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    for (const QPainterPath& path :
         {QPainterPath(), QPainterPath(QPointF(7, 8)), line, curved, moves,
          stroker.createStroke(line), stroker.createStroke(closed)}) {
        const StoredPath quick = StoredPath::ofBuiltPath(path);
        const StoredPath slow(path);
        SCOPED_TRACE(slow.bytes().toHex().toStdString());
        EXPECT_EQ(quick.bytes().toHex(), slow.bytes().toHex());
        EXPECT_EQ(quick.controlPointRect(), slow.controlPointRect());
    }
}

// Points reach both functions through a callback, so no QPainterPath is needed. The record that
// comes from Qt's own lineTo() calls is the measure: one function has to recognise it, the other
// to produce it.
TEST(RecordTest, PolylineIsKnownAndMadeInItsRecordWithoutMakingIt)
{
    // lineTo() drops a point that equals the last one within Qt's fuzziness, near zero too.
    const std::vector<std::vector<QPointF>> polylines = {
        {{3, 4}},
        {{3, 4}, {5, -6.5}, {7.25, 8}},
        {{1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}},
        {{1, 1}, {1 + 1e-13, 1}, {1, 2}},
        {{0, 0}, {1e-13, -0.0}, {0, 3}},
        {{-0.0, 0}, {5, 5}},
    };
    for (const std::vector<QPointF>& points : polylines) {
        SCOPED_TRACE(testing::PrintToString(points.size()) + " points from "
                     + testing::PrintToString(points.front()));
        QPainterPath path(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        const QByteArray record = StoredPath::ofBuiltPath(path).bytes();
        // This counts the points given, not the elements stored: the third polyline gives five, of
        // which Qt keeps two.
        const int count = int(points.size());
        const auto pointAt = [&](int i) { return points[size_t(i)]; };
        EXPECT_TRUE(StoredPath::isPolylineRecord(record, count, pointAt));
        const std::optional<StoredPath> made = StoredPath::ofPolyline(count, pointAt);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->bytes().toHex(), record.toHex());
        if (path.isEmpty())
            continue;

        QByteArray otherPoint = record;
        // Byte 15 follows four bytes of count and four of type as the last of a big-endian double.
        // At an x of 3 the change is about 4e-16, well within Qt's fuzziness, so the first point
        // has to match bit for bit.
        otherPoint[4 + 4 + 7] = char(otherPoint[4 + 4 + 7] ^ 1); // the last bit of the first x
        QByteArray otherRule = record;
        otherRule[otherRule.size() - 1] = char(Qt::WindingFill);
        for (const QByteArray& other : {otherPoint, otherRule, record + record.right(8)})
            EXPECT_FALSE(StoredPath::isPolylineRecord(other, count, pointAt));
        EXPECT_FALSE(StoredPath::isPolylineRecord(record, count + 1, [&](int i) {
            return i < count ? points[size_t(i)] : points.back() + QPointF(1, 0);
        }));
    }
}

TEST(RecordTest, PolylineOfPointsThatQtMightNotTakeIsLeftToQt)
{
    constexpr double kFar = 2 * RecordReader::kMaxCoordinate;
    const std::vector<std::vector<QPointF>> polylines = {
        {},
        {{kFar, 0}, {1, 1}},
        {{1, 1}, {2, -kFar}},
        {{1, 1}, {std::nan(""), 2}},
    };
    for (const std::vector<QPointF>& points : polylines) {
        // With no points the callback must not be called at all, since there is no points[0].
        EXPECT_FALSE(
            StoredPath::ofPolyline(int(points.size()), [&](int i) { return points[size_t(i)]; }))
            << points.size() << " points";
    }
}

// -0.0 equals 0 as a number, so it takes a comparison of bytes to show that its sign is kept.
TEST(RecordTest, PointsAreWrittenAtOnceAsQtWritesThem)
{
    const QVector<QPointF> cases[] = {{}, {{1.5, -2}}, {{0, -0.0}, {1e9, 3.25}, {7, 7}}};
    for (const QVector<QPointF>& points : cases) {
        QByteArray written;
        RecordWriter(&written) << points;
        EXPECT_EQ(written.toHex(), bytesOf(points).toHex()) << points.size();
    }
}

TEST(RecordTest, ChunkedWritingPassesEveryByteOnInOrder)
{
    constexpr qint64 kChunk = ChunkedWriter::kChunkSize;
    struct Case
    {
        const char* name;
        std::vector<qint64> pieces;
    };
    // In the second case the pieces add up to kChunk - 5, kChunk - 1, kChunk + 3 and 2 * kChunk +
    // 1, so the third and the fourth each run across the end of a chunk.
    const Case cases[] = {
        {"less than a chunk", {3, 8, 1}},
        {"small pieces across chunks", {kChunk - 5, 4, 4, kChunk - 2, 9}},
        {"a piece larger than a chunk after small ones", {7, kChunk + 11, 5}},
        {"exactly a chunk", {kChunk}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray written;
        QBuffer target(&written);
        target.open(QIODevice::WriteOnly);
        QByteArray expected;
        {
            ChunkedWriter chunks(target);
            for (qint64 size : test.pieces) {
                QByteArray piece(int(size), Qt::Uninitialized);
                for (int i = 0; i < piece.size(); ++i)
                    piece[i] = char(expected.size() + i * 7);
                expected += piece;
                ASSERT_EQ(chunks.write(piece), size);
            }
            EXPECT_TRUE(chunks.passOn());
        }
        EXPECT_TRUE(written == expected);
    }
}

// A write that is merely held back reports success, even though the target refuses everything. The
// failure shows at passOn(), so a caller has to check that result too. It then stays: the next
// write returns -1.
TEST(RecordTest, ChunkedWritingFailsForGoodOnceTheTargetRefuses)
{
    QBuffer target;
    target.open(QIODevice::ReadOnly); // refuses every write
    ChunkedWriter chunks(target);
    EXPECT_EQ(chunks.write(QByteArray(10, 'a')), 10); // held back
    EXPECT_FALSE(chunks.passOn());
    EXPECT_EQ(chunks.write(QByteArray(10, 'b')), -1);
    EXPECT_FALSE(chunks.passOn());
}

TEST(RecordTest, PictureIsSavedWithTheBytesItCameWith)
{
    QImage image = plainImage(40, 30);
    image.setText("Author", "someone else");
    const QByteArray record = bytesOf(image, 7);

    RecordReader in(record);
    const auto picture = in.read<StoredPicture>();
    EXPECT_EQ(in.read<int>(), 7);
    EXPECT_EQ(picture.image().size(), QSize(40, 30));
    // Drops the decoded pixels, so the write below has to come from the bytes that were read.
    picture.releaseDecoded();

    QByteArray again;
    RecordWriter(&again) << picture << 7;
    EXPECT_EQ(again, record);
}

TEST(RecordTest, PicturesDecodedTogetherEachShowTheirOwnPixels)
{
    // Enough for several threads, with a repeat and a null one among them.
    std::vector<StoredPicture> pictures;
    // The hues run from 0 to 354 in steps of 6, so pictures mixed up between threads show by their
    // colour.
    for (int i = 0; i < 60; ++i) {
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i * 6, 255, 255, 128));
        pictures.push_back(StoredPicture::fromPng(StoredPicture(image).png()));
    }
    pictures.push_back(pictures[3]);
    pictures.emplace_back();
    StoredPicture::decodeTogether(pictures);
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const QImage shown = pictures[i].image();
        EXPECT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
        // Premultiplied at half alpha, a channel may be one off.
        EXPECT_TRUE(colorsMatch(shown.convertToFormat(QImage::Format_ARGB32).pixelColor(5, 5),
                                QColor::fromRgba(QColor::fromHsv(i * 6, 255, 255, 128).rgba()), 2));
    }
    EXPECT_TRUE(pictures.back().image().isNull());
}

// 40000 by 2 is few pixels but a very long side. The check is that the reader accepts what the
// writer made of it.
TEST(RecordTest, VastPictureIsShrunkSoThatItsLessonOpensAgain)
{
    QByteArray record;
    RecordWriter(&record) << StoredPicture(plainImage(40000, 2));
    EXPECT_FALSE(isRefusedAs<StoredPicture>(record));
}

TEST(EmbeddedFileTest, EachOwnerGetsItsOwnBytesInsideTheWorkingFolder)
{
    // Backslashes count as separators too, and ".." or nothing becomes "file". The 304-character
    // name loses some of its x's but keeps its suffix: 251 + 4 = 255, the longest name that common
    // Linux file systems take.
    const std::pair<QString, QString> names[] = {
        {"a.png", "a.png"},
        {"a.png", "a.png"},
        {"../../a.png", "a.png"},
        {"c:\\x\\b.wav", "b.wav"},
        {"..", "file"},
        {"", "file"},
        {QString(300, 'x') + ".mp4", QString(251, 'x') + ".mp4"}};
    QStringList paths;
    for (const auto& [stored, expected] : names) {
        RecordReader in(bytesOf(stored, QByteArray::number(paths.size())));
        const QFileInfo file(readEmbeddedFile(in, tempPath()));
        EXPECT_EQ(file.fileName(), expected);
        EXPECT_TRUE(file.canonicalFilePath().startsWith(tempPath()));
        EXPECT_FALSE(file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        paths << file.filePath();
    }
    // Read back after all are unpacked: three of them are called a.png, and one overwriting
    // another would show here.
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(contentsOf(paths[i]), QByteArray::number(i));
}

// A path that has the origin Record is not embedded, which leaves just the flag false in the
// output. Once read() has unpacked the bytes to another path, the same object is embedded in full,
// under its old name.
TEST(EmbeddedFileTest, OnlyChosenOrUnpackedFilesAreEmbedded)
{
    const QTemporaryDir folder;
    const QString path = fileWith(folder.filePath("secret.txt"), "bytes");
    const auto written = [](const EmbeddedFile& file) {
        QByteArray bytes;
        RecordWriter out(&bytes);
        file.write(out);
        return bytes;
    };
    const QByteArray embedded = bytesOf(true, QString("secret.txt"), QByteArray("bytes"));

    EXPECT_EQ(written({path, FileOrigin::Teacher}), embedded);
    EXPECT_EQ(written({path, FileOrigin::Record}), bytesOf(false));

    EmbeddedFile unpacked(path, FileOrigin::Record);
    RecordReader in(embedded);
    unpacked.read(in);
    EXPECT_NE(unpacked.path(), path);
    EXPECT_EQ(written(unpacked), embedded);
}

TEST(IdTest, NewIdsArePositiveAndNeverRepeat)
{
    QSet<int> ids;
    for (int i = 0; i < 200'000; ++i) {
        const int id = newObjectId();
        ASSERT_TRUE(id > 0 && isRegisteredId(id) && !ids.contains(id));
        ids.insert(id);
    }
}

TEST(IdTest, IdsFromRecordsAreTakenAndNoOthers)
{
    // No new id is ever negative: these come only from records, as many as a long lesson holds.
    constexpr int kCount = 100'000;
    // The even numbers from -2 to -200,000 are registered; the odd ones from -1 to -199,999 have
    // to stay unknown.
    for (int i = 1; i <= kCount; ++i)
        registerId(-2 * i);
    registerId(0);
    // The lowest int has no positive counterpart, so code that negated an id would overflow on it.
    registerId(std::numeric_limits<int>::min());
    for (int i = 1; i <= kCount; ++i) {
        ASSERT_TRUE(isRegisteredId(-2 * i)) << -2 * i;
        ASSERT_FALSE(isRegisteredId(-2 * i + 1)) << -2 * i + 1;
    }
    EXPECT_TRUE(isRegisteredId(0));
    EXPECT_TRUE(isRegisteredId(std::numeric_limits<int>::min()));
}

} // namespace

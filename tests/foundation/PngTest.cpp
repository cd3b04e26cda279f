/*
 * Compares decodePlainPng with Qt's own reader on files it should take, and expects a null image
 * for those it should leave. Some files are written by Qt; others are put together chunk by chunk,
 * to choose filters, damage and sizes that Qt's writer would not give. Crafted rows carry their
 * filter byte in front, and the chunk checksums are computed here, so a refused file fails for the
 * reason its case names.
 */
#include "foundation/records/Png.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QImage readByQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

quint32 crcOf(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        // Bitwise CRC-32 as PNG uses it: 0 - (crc & 1) is all ones when the low bit is set and
        // zero otherwise, so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray chunk(const char* name, const QByteArray& data)
{
    QByteArray named = QByteArray(name) + data;
    char numbers[8];
    // The length counts the data alone, while the checksum covers the name as well.
    qToBigEndian<quint32>(quint32(data.size()), numbers);
    qToBigEndian<quint32>(crcOf(named), numbers + 4);
    return QByteArray(numbers, 4) + named + QByteArray(numbers + 4, 4);
}

QByteArray packedRows(const std::vector<QByteArray>& rows)
{
    QByteArray raw;
    for (const QByteArray& row : rows)
        raw += row;
    return qCompress(raw).mid(4); // without Qt's length in front
}

/// An RGBA file of the given size whose data is `packed`, in as many IDAT chunks as `pieces`.
QByteArray craftedPng(int width, int height, const QByteArray& packed, const QByteArray& extra = {},
                      int pieces = 1)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    // Depth 8 and colour type 6 mean four bytes per pixel; the three zero bytes left mean deflate,
    // the standard filters and no interlacing.
    header[8] = 8;
    header[9] = 6;
    // The extra chunk goes ahead of the pixels, where a resolution must stand.
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + extra;
    // Adding one rounds up and keeps the step above zero: 100 bytes in 3 pieces give 34, 34 and
    // 32.
    const int each = int(packed.size()) / pieces + 1;
    for (int at = 0; at < packed.size(); at += each)
        png += chunk("IDAT", packed.mid(at, each));
    return png + chunk("IEND", {});
}

void expectAsQtReadsIt(const QByteArray& png)
{
    const QImage expected = readByQt(png);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_FALSE(expected.isNull());
    const QImage decoded = decodePlainPng(png);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), expected.format());
    EXPECT_TRUE(decoded == expected);
    // Comparing images ignores their resolution, so it is checked apart.
    EXPECT_EQ(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
}

TEST(PngTest, PlainRgbaFilesDecodeAsQtReadsThem)
{
    // What Qt writes, with the filters that its writer picks row by row.
    QImage stroke(73, 54, QImage::Format_ARGB32_Premultiplied);
    stroke.fill(Qt::transparent);
    {
        QPainter painter(&stroke);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(20, 30, 200, 180), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(3, 50, 70, 4);
    }
    QImage gradient(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, (x + y * 3) % 256));
    }
    // The one-pixel copy covers a picture with no neighbour to the left or above.
    for (const QImage& image : {stroke, gradient, gradient.copy(0, 0, 1, 1)}) {
        SCOPED_TRACE(image.width());
        expectAsQtReadsIt(pngOf(image));
    }

    // Every filter, on rows that carry over, in pieces, with a resolution in each unit.
    const int width = 16;
    // Above left 10, above 2 and left 14 are as near to the guess, 6: Paeth takes the one above.
    QByteArray even = QByteArray(1, '\0') + QByteArray(4, 10) + QByteArray(4, 2);
    // The first pixel becomes 4 + 10 = 14. For the second the guess is 14 + 2 - 10 = 6, which is 4
    // from above and from above left but 8 from the left. Above wins the tie, giving 2; above left
    // would give 10.
    QByteArray paethTie = QByteArray(1, '\4') + QByteArray(4, 4) + QByteArray(4, 0);
    // Both rows are filled up to 65 bytes: the filter byte and 16 pixels of four.
    even.append(width * 4 + 1 - even.size(), 0);
    paethTie.append(width * 4 + 1 - paethTie.size(), 0);
    std::vector<QByteArray> rows = {even, paethTie};
    quint32 noise = 1;
    for (int filter = 0; filter < 5; ++filter) {
        // Three rows per filter, so each one follows both another filter and itself.
        for (int again = 0; again < 3; ++again) {
            QByteArray row(1 + width * 4, '\0');
            row[0] = char(filter);
            // Unsigned overflow wraps, and the seed is fixed, so the rows are the same on each
            // run.
            for (int i = 1; i < row.size(); ++i)
                row[i] = char((noise = noise * 1103515245 + 12345) >> 16);
            rows.push_back(row);
        }
    }
    QByteArray perMetre(9, '\0');
    // The two directions differ, so swapping them would show.
    qToBigEndian<quint32>(2835, perMetre.data());
    qToBigEndian<quint32>(5000, perMetre.data() + 4);
    perMetre[8] = 1;
    QByteArray perUnknown = perMetre;
    perUnknown[8] = 0;
    for (const QByteArray& resolution : {perMetre, perUnknown}) {
        for (int pieces : {1, 3}) {
            SCOPED_TRACE(std::to_string(pieces) + " pieces, unit " + std::to_string(resolution[8]));
            expectAsQtReadsIt(craftedPng(width, int(rows.size()), packedRows(rows),
                                         chunk("pHYs", resolution), pieces));
        }
    }
}

TEST(PngTest, OtherFilesAreLeftToQt)
{
    QImage plain(8, 8, QImage::Format_RGB32);
    plain.fill(Qt::red);
    QImage withText(8, 8, QImage::Format_ARGB32);
    withText.fill(Qt::blue);
    withText.setText("Title", "ink");
    // 33 bytes are a filter byte and eight pixels of four, matching the width of 8 used below.
    const std::vector<QByteArray> rows(2, QByteArray(33, '\0'));
    QByteArray badChecksum = packedRows(rows);
    // The stream ends with the checksum of the unpacked bytes, so the pixels themselves stay
    // intact.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 1);
    // PNG numbers its filters 0 to 4, which makes 5 the first unknown one.
    const std::vector<QByteArray> unknownFilter = {QByteArray(1, '\x05') + QByteArray(32, 'a')};
    const struct
    {
        const char* name;
        QByteArray png;
    } cases[] = {
        {"without alpha", pngOf(plain)},
        {"with a palette", pngOf(plain.convertToFormat(QImage::Format_Indexed8))},
        {"with text", pngOf(withText)},
        {"with an unknown filter", craftedPng(8, 1, packedRows(unknownFilter))},
        {"with a row too few", craftedPng(8, 3, packedRows(rows))},
        {"with a row too many", craftedPng(8, 1, packedRows(rows))},
        {"with a wrong checksum of its pixels", craftedPng(8, 2, badChecksum)},
        {"larger than any picture", craftedPng(1 << 29, 2, packedRows(rows))},
        {"not a picture", "not a picture"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(decodePlainPng(test.png).isNull());
    }
}

} // namespace

/*
 * Finds, checks and decodes PNG data by walking its chunks, using zlib directly for the pixels.
 * pngLength() measures a file in a device from its chunk heads alone, while checkedPngSize() also
 * verifies checksums on bytes in memory. decodePlainPng() relies on that check before it reads
 * anything: it then gathers the compressed data, inflates it in one go and undoes the row filters
 * from top to bottom. The chunk helpers do no bounds checks, so their callers must know that the
 * bytes are there.
 */
#include "foundation/records/Png.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <vector>

// zlib only reads what it inflates.
#define ZLIB_CONST
#include <zlib.h>

namespace {
// A chunk is its data's length, its name, the data, and a checksum over name and data.
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureSize = 8;
constexpr int kChunkHeadSize = 8;
constexpr int kChecksumSize = 4;
constexpr quint32 kHeaderDataSize = 13;

bool hasName(const char* chunk, const char* name)
{
    return qstrncmp(chunk + 4, name, 4) == 0;
}

// The stored length counts the data alone, so a header chunk of 13 data bytes spans 13 + 8 + 4 =
// 25. The sum is made in 64 bits, as the length may be any 32-bit value.
qint64 chunkSize(const char* chunk)
{
    return qint64(qFromBigEndian<quint32>(chunk)) + kChunkHeadSize + kChecksumSize;
}

// Needs the whole chunk in memory, so compare chunkSize() with what is left first. The sum covers
// the name and the data, but not the length in front.
bool hasSoundChecksum(const char* chunk)
{
    const qint64 checksumAt = chunkSize(chunk) - kChecksumSize;
    return crc32_z(0, reinterpret_cast<const Bytef*>(chunk + 4), checksumAt - 4)
           == qFromBigEndian<quint32>(chunk + checksumAt);
}

constexpr int kRgbaBytes = 4;

// Gives the neighbour closest to left + up - upLeft. With 10, 20 and 15 the estimate is 15, so
// upLeft wins at distance 0. Ties go to left, then up; another order would decode to other pixels.
int paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return left;
    return toUp <= toUpLeft ? up : upLeft;
}

/// How a row's bytes are told from those before them, by the code in front of the row.
enum RowFilter {
    kNone = 0,
    kFromLeft = 1,
    kFromAbove = 2,
    kFromTheAverage = 3,
    kFromTheNearest = 4
};

/// Undoes the filter of one row in place, given the row above (zeros for the first).
bool unfilter(int filter, uchar* row, const uchar* above, int size)
{
    switch (filter) {
    case kNone:
        return true;
    // The first pixel has nothing to its left and stays as it is. Going forwards matters: each
    // byte builds on one already restored four places before.
    case kFromLeft:
        for (int i = kRgbaBytes; i < size; ++i)
            row[i] = uchar(row[i] + row[i - kRgbaBytes]);
        return true;
    case kFromAbove:
        for (int i = 0; i < size; ++i)
            row[i] = uchar(row[i] + above[i]);
        return true;
    case kFromTheAverage:
        for (int i = 0; i < size; ++i) {
            const int left = i >= kRgbaBytes ? row[i - kRgbaBytes] : 0;
            // The sum is halved as an int, before the result wraps to a byte: 250 and 20 average
            // to 135, which would be lost if they were added as bytes.
            row[i] = uchar(row[i] + (left + above[i]) / 2);
        }
        return true;
    case kFromTheNearest:
        for (int i = 0; i < size; ++i) {
            const bool first = i < kRgbaBytes;
            row[i] = uchar(row[i]
                           + paeth(first ? 0 : row[i - kRgbaBytes], above[i],
                                   first ? 0 : above[i - kRgbaBytes]));
        }
        return true;
    default:
        return false;
    }
}

/// Inflates all of `packed` into exactly `size` bytes, or fails.
bool inflateWhole(const QByteArray& packed, uchar* out, size_t size)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.constData());
    stream.avail_in = uInt(packed.size());
    stream.next_out = out;
    stream.avail_out = uInt(size);
    // Data that ends early, yields fewer or more bytes than expected, or has bytes left over all
    // count as failure.
    const bool whole =
        inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole;
}
} // namespace

QImage decodePlainPng(const QByteArray& bytes)
{
    const QSize size = checkedPngSize(bytes);
    const char* const header = bytes.constData() + kSignatureSize + kChunkHeadSize;
    // 8 bits, RGBA, the usual compression and filters, no interlacing
    constexpr char kPlainRgba[] = {8, 6, 0, 0, 0};
    // The size test must come first, as only a valid size proves that the 13 header bytes exist.
    // The five bytes compared follow the width and height, four bytes each.
    if (!size.isValid() || size.isEmpty() || std::memcmp(header + 8, kPlainRgba, 5) != 0)
        return {};
    QByteArray packed;
    const char* resolution = nullptr;
    const char* chunk = header + kHeaderDataSize + kChecksumSize;
    // checkedPngSize() has walked these same chunks up to the end chunk, so no bounds are tested
    // here. A resolution counts only once and ahead of the data; any other chunk gives a null
    // image.
    for (; !hasName(chunk, "IEND"); chunk += chunkSize(chunk)) {
        const char* data = chunk + kChunkHeadSize;
        const quint32 length = qFromBigEndian<quint32>(chunk);
        if (hasName(chunk, "IDAT"))
            packed.append(data, int(length));
        else if (hasName(chunk, "pHYs") && length == 9 && packed.isEmpty() && !resolution)
            resolution = data;
        else
            return {};
    }
    // No more than a QImage holds, whoever sends the header.
    if ((qint64(size.width()) * kRgbaBytes + 1) * size.height() > std::numeric_limits<int>::max())
        return {};
    // A row 100 pixels wide takes 400 bytes, and 401 with the filter code in front. The limit
    // above keeps both within an int.
    const int rowSize = size.width() * kRgbaBytes;
    const size_t stride = size_t(rowSize) + 1;
    std::vector<uchar> rows(stride * size_t(size.height()));
    if (!inflateWhole(packed, rows.data(), rows.size()))
        return {};
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const std::vector<uchar> none(size_t(rowSize), 0);
    const uchar* above = none.data();
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = rows.data() + stride * size_t(y);
        if (!unfilter(row[0], row + 1, above, rowSize))
            return {};
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const uchar* rgba = row + 1 + x * kRgbaBytes;
            pixels[x] = qRgba(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        // The next row's filter needs this row's restored bytes, which is why the rows are undone
        // in place and in order.
        above = row + 1;
    }
    // As Qt sets them, each unless it is 0; a resolution in other units counts as none.
    if (resolution && resolution[8] == 1) {
        image.setDotsPerMeterX(int(qFromBigEndian<quint32>(resolution)));
        image.setDotsPerMeterY(int(qFromBigEndian<quint32>(resolution + 4)));
    }
    return image;
}

bool looksLikePng(const QByteArray& bytes)
{
    // The signature holds no zero byte, so comparing it as a C string covers all eight bytes.
    return bytes.startsWith(kSignature);
}

qint64 pngLength(QIODevice& device)
{
    if (!looksLikePng(device.peek(kSignatureSize)))
        return -1;
    const qint64 start = device.pos();
    const qint64 available = device.size() - start;
    qint64 length = kSignatureSize;
    bool ended = false;
    char chunk[kChunkHeadSize];
    // Only heads are read, and each seek jumps over a chunk's data and checksum. A length that
    // leads beyond the device ends the loop.
    while (!ended && length < available && device.seek(start + length)
           && device.read(chunk, kChunkHeadSize) == kChunkHeadSize) {
        length += chunkSize(chunk);
        ended = hasName(chunk, "IEND");
    }
    device.seek(start);
    // The end chunk's head may be there while its checksum is cut off, so the length is compared
    // once more.
    return ended && length <= available ? length : -1;
}

QSize checkedPngSize(const QByteArray& bytes)
{
    if (!looksLikePng(bytes))
        return {};
    const char* const header = bytes.constData() + kSignatureSize;
    const char* const end = bytes.constEnd();
    // Each chunk must fit before its checksum is read. The fit test also keeps the next step from
    // passing the end.
    for (const char* chunk = header; end - chunk >= kChunkHeadSize; chunk += chunkSize(chunk)) {
        if (chunkSize(chunk) > end - chunk || !hasSoundChecksum(chunk))
            break;
        if (!hasName(chunk, "IEND"))
            continue;
        // Nothing may follow the end chunk, and the first chunk must be a header of full length
        // before its size is read.
        if (chunk + chunkSize(chunk) != end || !hasName(header, "IHDR")
            || qFromBigEndian<quint32>(header) != kHeaderDataSize)
            break;
        return {qFromBigEndian<qint32>(header + kChunkHeadSize),
                qFromBigEndian<qint32>(header + kChunkHeadSize + 4)};
    }
    return {};
}

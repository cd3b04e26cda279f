#include "foundation/records/Png.h"

#include <QIODevice>
#include <QtEndian>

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

qint64 chunkSize(const char* chunk)
{
    return qint64(qFromBigEndian<quint32>(chunk)) + kChunkHeadSize + kChecksumSize;
}

bool hasSoundChecksum(const char* chunk)
{
    const qint64 checksumAt = chunkSize(chunk) - kChecksumSize;
    return crc32_z(0, reinterpret_cast<const Bytef*>(chunk + 4), checksumAt - 4)
           == qFromBigEndian<quint32>(chunk + checksumAt);
}
} // namespace

bool looksLikePng(const QByteArray& bytes)
{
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
    while (!ended && length < available && device.seek(start + length)
           && device.read(chunk, kChunkHeadSize) == kChunkHeadSize) {
        length += chunkSize(chunk);
        ended = hasName(chunk, "IEND");
    }
    device.seek(start);
    return ended && length <= available ? length : -1;
}

QSize checkedPngSize(const QByteArray& bytes)
{
    if (!looksLikePng(bytes))
        return {};
    const char* const header = bytes.constData() + kSignatureSize;
    const char* const end = bytes.constEnd();
    for (const char* chunk = header; end - chunk >= kChunkHeadSize; chunk += chunkSize(chunk)) {
        if (chunkSize(chunk) > end - chunk || !hasSoundChecksum(chunk))
            break;
        if (!hasName(chunk, "IEND"))
            continue;
        if (chunk + chunkSize(chunk) != end || !hasName(header, "IHDR")
            || qFromBigEndian<quint32>(header) != kHeaderDataSize)
            break;
        return {qFromBigEndian<qint32>(header + kChunkHeadSize),
                qFromBigEndian<qint32>(header + kChunkHeadSize + 4)};
    }
    return {};
}

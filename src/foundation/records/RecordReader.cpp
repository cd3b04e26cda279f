#include "foundation/records/RecordReader.h"

#include "foundation/records/Png.h"
#include "foundation/records/StoredPath.h"
#include "foundation/records/StoredPicture.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
constexpr int kPathElementSize = StoredPath::kElementSize;
constexpr int kPathTrailerSize = 4 + 4;
constexpr double kMaxFontSize = 10000;
/// The most that a QByteArray holds.
constexpr qint64 kMaxByteArraySize = std::numeric_limits<int>::max() - 64;
/// A path's record with its count.
constexpr qint64 kMaxRecordSize = kMaxByteArraySize - 4;

// Qt takes a stored path as it comes, and its painters then read beyond a curve that lacks its
// control points.
bool isSoundPath(const char* body, int count)
{
    const char* at = body;
    int controlPointsDue = 0;
    for (int i = 0; i < count; ++i, at += kPathElementSize) {
        const qint32 kind = qFromBigEndian<qint32>(at);
        if (!RecordReader::isCoordinate(qFromBigEndian<double>(at + 4))
            || !RecordReader::isCoordinate(qFromBigEndian<double>(at + 12)))
            return false;
        if (controlPointsDue > 0) {
            if (kind != QPainterPath::CurveToDataElement)
                return false;
            --controlPointsDue;
        } else if (kind != QPainterPath::MoveToElement) {
            if (i == 0
                || (kind != QPainterPath::LineToElement && kind != QPainterPath::CurveToElement))
                return false;
            controlPointsDue = kind == QPainterPath::CurveToElement ? 2 : 0;
        }
    }
    const qint32 subpathStart = qFromBigEndian<qint32>(at);
    const qint32 fillRule = qFromBigEndian<qint32>(at + 4);
    return controlPointsDue == 0 && subpathStart >= 0 && subpathStart < count
           && (fillRule == Qt::OddEvenFill || fillRule == Qt::WindingFill);
}

/// Builds a sound path as Qt would read it, element by element but several times faster, and with
/// no room to spare. Empty where building it would not give back the same record: where Qt's own
/// calls would merge elements or start the last subpath elsewhere.
QPainterPath unpackedPath(const QByteArray& record)
{
    const char* at = record.constData();
    const int count = qFromBigEndian<qint32>(at);
    const auto pointAt = [&](int index) { return StoredPath::pointOf(record, index); };
    QPainterPath path;
    path.reserve(count);
    int lastMove = 0;
    for (int i = 0; i < count; ++i) {
        switch (qFromBigEndian<qint32>(at + 4 + i * kPathElementSize)) {
        case QPainterPath::MoveToElement:
            path.moveTo(pointAt(i));
            lastMove = i;
            break;
        case QPainterPath::LineToElement:
            path.lineTo(pointAt(i));
            break;
        default: // a curve, with its control points after it
            path.cubicTo(pointAt(i), pointAt(i + 1), pointAt(i + 2));
            i += 2;
        }
    }
    const char* trailer = at + 4 + count * kPathElementSize;
    if (path.elementCount() != count || qFromBigEndian<qint32>(trailer) != lastMove)
        return {};
    path.setFillRule(Qt::FillRule(qFromBigEndian<qint32>(trailer + 4)));
    return path;
}
} // namespace

RecordReader::RecordReader(QIODevice* device) : RecordStream(device), m_end(device->size()) {}

RecordReader::RecordReader(const QByteArray& bytes)
    : RecordStream(bytes), m_end(bytes.size()), m_bytes(bytes)
{
}

bool RecordReader::require(bool condition)
{
    if (!condition)
        fail();
    return ok();
}

int RecordReader::readCount(int minEntrySize)
{
    const int count = read<qint32>();
    return require(count >= 0 && qint64(count) * minEntrySize <= remaining()) ? count : 0;
}

qint64 RecordReader::find(qint32 value, qint64 from)
{
    constexpr qint64 kChunkSize = 1 << 20;
    char wanted[4];
    qToBigEndian(value, wanted);
    const QByteArray needle(wanted, 4);
    const qint64 start = device().pos();
    qint64 found = -1;
    // Chunks overlap by three bytes, so that no value is missed at a seam.
    for (qint64 at = std::max<qint64>(from, 0); found < 0 && at + 4 <= m_end;
         at += kChunkSize - 3) {
        if (!device().seek(at))
            break;
        const QByteArray chunk = device().read(std::min(kChunkSize, m_end - at));
        const int index = chunk.indexOf(needle);
        if (index >= 0)
            found = at + index;
        if (chunk.size() < 4)
            break;
    }
    device().seek(start);
    return found;
}

QByteArray RecordReader::readRaw(qint64 size)
{
    if (!require(size >= 0 && size <= std::min(remaining(), kMaxByteArraySize)))
        return {};
    const QByteArray bytes = device().read(size);
    return require(bytes.size() == size) ? bytes : QByteArray();
}

bool RecordReader::peek(char* bytes, qint64 size)
{
    if (!ok() || size < 0 || size > remaining())
        return false;
    // A log is looked at step by step: from bytes at hand, that needs no seeking back.
    if (!m_bytes.isNull()) {
        std::memcpy(bytes, m_bytes.constData() + position(), size_t(size));
        return true;
    }
    return device().peek(bytes, size) == size;
}

void RecordReader::skip(qint64 size)
{
    if (!m_bytes.isNull())
        require(size >= 0 && size <= remaining() && device().seek(position() + size));
    else
        require(device().skip(size) == size);
}

double RecordReader::readCoordinate()
{
    const double value = read<double>();
    return require(isCoordinate(value)) ? value : 0;
}

RecordReader& RecordReader::operator>>(double& value)
{
    readPlain(value);
    if (!require(std::isfinite(value)))
        value = 0;
    return *this;
}

RecordReader& RecordReader::operator>>(QString& text)
{
    readPlain(text); // Qt grows the text only as far as the bytes really come
    return *this;
}

RecordReader& RecordReader::operator>>(QByteArray& bytes)
{
    const auto size = read<quint32>();
    bytes = size == kNullArray ? QByteArray() : readRaw(size);
    return *this;
}

RecordReader& RecordReader::operator>>(QColor& color)
{
    qint8 model = 0;
    device().peek(reinterpret_cast<char*>(&model), 1);
    require(model >= QColor::Invalid && model <= QColor::Hsl);
    readPlain(color);
    return *this;
}

RecordReader& RecordReader::operator>>(QFont& font)
{
    readPlain(font);
    if (!require(std::abs(font.pointSizeF()) <= kMaxFontSize && font.pixelSize() <= kMaxFontSize))
        font = QFont();
    return *this;
}

RecordReader& RecordReader::operator>>(QPointF& point)
{
    // Both at once, as the stream would read them: a stroke and its log hold a point for each
    // move of the pen, and going through the stream for each number cost more than the rest of
    // reading them.
    constexpr int kSize = 2 * sizeof(double);
    char bytes[kSize];
    point = QPointF();
    if (!require(ok() && device().read(bytes, kSize) == kSize))
        return *this;
    const double x = qFromBigEndian<double>(bytes);
    const double y = qFromBigEndian<double>(bytes + sizeof(double));
    if (require(isCoordinate(x) && isCoordinate(y)))
        point = {x, y};
    return *this;
}

RecordReader& RecordReader::operator>>(QVector<QPointF>& points)
{
    // A stroke holds a point for each move of the pen.
    constexpr int kSize = 2 * sizeof(double);
    points.clear();
    const int count = readCount(kSize);
    const QByteArray bytes = readRaw(qint64(count) * kSize);
    if (!ok())
        return *this;
    points.reserve(count);
    for (const char* at = bytes.constData(); at != bytes.constData() + bytes.size(); at += kSize) {
        const double x = qFromBigEndian<double>(at);
        const double y = qFromBigEndian<double>(at + sizeof(double));
        if (!require(isCoordinate(x) && isCoordinate(y))) {
            points.clear();
            break;
        }
        points.append({x, y});
    }
    return *this;
}

RecordReader& RecordReader::operator>>(QSizeF& size)
{
    size = QSizeF{readCoordinate(), readCoordinate()};
    return *this;
}

RecordReader& RecordReader::operator>>(QRectF& rect)
{
    rect = QRectF{read<QPointF>(), read<QSizeF>()};
    return *this;
}

RecordReader& RecordReader::operator>>(QLineF& line)
{
    line = QLineF{read<QPointF>(), read<QPointF>()};
    return *this;
}

RecordReader& RecordReader::operator>>(QTransform& transform)
{
    const auto xAxis = read<QPointF>();
    const auto yAxis = read<QPointF>();
    const auto shift = read<QPointF>();
    transform = ok() ? QTransform(xAxis.x(), xAxis.y(), yAxis.x(), yAxis.y(), shift.x(), shift.y())
                     : QTransform();
    return *this;
}

QByteArray RecordReader::readPathRecord()
{
    const int count = readCount(kPathElementSize);
    const qint64 bodySize = qint64(count) * kPathElementSize + kPathTrailerSize;
    if (count == 0 || !require(bodySize <= std::min(remaining(), kMaxRecordSize)))
        return {};
    // Read straight behind its count, into no more room than it takes, as it may be kept.
    QByteArray record(int(4 + bodySize), Qt::Uninitialized);
    qToBigEndian<qint32>(count, record.data());
    if (!require(device().read(record.data() + 4, bodySize) == bodySize))
        return {};
    return require(isSoundPath(record.constData() + 4, count)) ? record : QByteArray();
}

QPainterPath RecordReader::pathOf(const QByteArray& record)
{
    if (record.isEmpty())
        return {};
    QPainterPath path = unpackedPath(record);
    if (path.isEmpty())
        RecordReader(record).readPlain(path);
    return path;
}

RecordReader& RecordReader::operator>>(QPainterPath& path)
{
    path = pathOf(readPathRecord());
    return *this;
}

RecordReader& RecordReader::operator>>(StoredPath& path)
{
    const QByteArray record = readPathRecord();
    path = record.isEmpty() ? StoredPath() : StoredPath::fromBytes(record);
    // Qt stores a lone start point as an empty path, and so must we.
    if (path.elementCount() == 1)
        path = StoredPath();
    return *this;
}

RecordReader& RecordReader::operator>>(StoredPicture& picture)
{
    picture = StoredPicture();
    if (read<qint32>() == 0)
        return *this;
    picture = StoredPicture::fromPng(readRaw(pngLength(device())));
    require(!picture.isNull());
    return *this;
}

RecordReader::Nesting::Nesting(RecordReader& reader) : m_reader(reader)
{
    m_reader.require(++m_reader.m_depth <= kMaxDepth);
}

#include "foundation/records/RecordReader.h"

#include "foundation/records/Png.h"
#include "foundation/records/StoredPicture.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <QtEndian>

#include <cmath>

namespace {
constexpr int kPathElementSize = 4 + 8 + 8;
constexpr int kPathTrailerSize = 4 + 4;
constexpr double kMaxFontSize = 10000;

bool isCoordinate(double value)
{
    return std::abs(value) <= RecordReader::kMaxCoordinate; // false for NaN too
}

// Qt takes a stored path as it comes, and its painters then read beyond a curve that lacks its
// control points.
bool isSoundPath(const QByteArray& body, int count)
{
    const char* at = body.constData();
    int controlPointsDue = 0;
    for (int i = 0; i < count; ++i, at += kPathElementSize) {
        const qint32 kind = qFromBigEndian<qint32>(at);
        if (!isCoordinate(qFromBigEndian<double>(at + 4))
            || !isCoordinate(qFromBigEndian<double>(at + 12)))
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
} // namespace

RecordReader::RecordReader(QIODevice* device) : RecordStream(device), m_end(device->size()) {}

RecordReader::RecordReader(const QByteArray& bytes) : RecordStream(bytes), m_end(bytes.size()) {}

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
    constexpr qint64 kMaxByteArraySize = std::numeric_limits<int>::max() - 64;
    if (!require(size >= 0 && size <= std::min(remaining(), kMaxByteArraySize)))
        return {};
    const QByteArray bytes = device().read(size);
    return require(bytes.size() == size) ? bytes : QByteArray();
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
    point = QPointF{readCoordinate(), readCoordinate()}; // braces fix the order of the two reads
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

RecordReader& RecordReader::operator>>(QPainterPath& path)
{
    path = QPainterPath();
    const QByteArray head = device().peek(4);
    const int count = readCount(kPathElementSize);
    if (count == 0)
        return *this;
    const QByteArray body = readRaw(qint64(count) * kPathElementSize + kPathTrailerSize);
    if (ok() && require(isSoundPath(body, count)))
        RecordReader(head + body).readPlain(path);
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

#include "foundation/records/PackedPixels.h"

#include <QCache>

#include <array>
#include <utility>
#include <vector>

namespace {
constexpr int kMostValues = 256;
constexpr int kLongestRun = 255;
// A run costs two bytes: fewer transparent pixels than this are cheaper kept inside one.
constexpr int kLeastGap = 3;

// A pen-up paints again the hundred or so strokes under a written word: this holds them, or a
// quarter as many at twice the page's pixels.
constexpr int kPaintedBudgetKiB = 4 * 1024;

/// The distinct pixels of a picture, the transparent one first.
class Palette
{
public:
    Palette() { m_values.push_back(0); }

    /// The pixel's index, or -1 when there is no room left for it.
    int indexOf(QRgb pixel)
    {
        if (pixel == 0)
            return 0;
        if (pixel == m_lastPixel)
            return m_lastIndex;
        // The pixels of one ink differ most in their top bits, and a product's top bits mix all.
        size_t slot = ((pixel ^ (pixel >> 15)) * 2654435761U) >> (32 - kSlotBits);
        while (m_slots[slot].index != 0 && m_slots[slot].pixel != pixel)
            slot = (slot + 1) % m_slots.size();
        if (m_slots[slot].index == 0) {
            if (m_values.size() == kMostValues)
                return -1;
            m_slots[slot] = {pixel, int(m_values.size())};
            m_values.push_back(pixel);
        }
        m_lastPixel = pixel;
        m_lastIndex = m_slots[slot].index;
        return m_lastIndex;
    }

    std::vector<QRgb> take() { return std::move(m_values); }

private:
    struct Slot
    {
        QRgb pixel = 0;
        int index = 0; ///< 0 for a free slot, as the transparent pixel is never kept in one
    };
    static constexpr int kSlotBits = 9; ///< for twice the values that there may be
    std::array<Slot, size_t(1) << kSlotBits> m_slots{};
    std::vector<QRgb> m_values;
    QRgb m_lastPixel = 0;
    int m_lastIndex = 0;
};
} // namespace

struct PackedPixels::Data
{
    QSize size;
    qreal pixelRatio = 1;
    std::vector<QRgb> values; ///< premultiplied, the transparent one first
    /// Where each row's runs start in `codes`, and one more where the last one ends.
    std::vector<quint32> rows;
    /// For each run, the transparent pixels before it, its length, then the index of each pixel.
    std::vector<uchar> codes;
    bool wasPainted = false;

    ~Data();
};

namespace {
using PaintedPictures = QCache<const void*, QImage>;
Q_GLOBAL_STATIC_WITH_ARGS(PaintedPictures, paintedPictures, (kPaintedBudgetKiB))
} // namespace

PackedPixels::Data::~Data()
{
    if (wasPainted && !paintedPictures.isDestroyed())
        paintedPictures->remove(this);
}

PackedPixels PackedPixels::pack(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull())
        return {};
    const int width = image.width();
    const qsizetype room = image.sizeInBytes();
    auto data = std::make_shared<Data>();
    data->size = image.size();
    data->pixelRatio = image.devicePixelRatio();
    data->rows.reserve(size_t(image.height()) + 1);
    Palette palette;
    std::vector<uchar>& codes = data->codes;
    for (int y = 0; y < image.height(); ++y) {
        data->rows.push_back(quint32(codes.size()));
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int done = 0; ///< where the last run ended
        for (int x = 0;;) {
            // Most of a stroke's picture is transparent.
            while (x + 4 <= width && (line[x] | line[x + 1] | line[x + 2] | line[x + 3]) == 0)
                x += 4;
            while (x < width && line[x] == 0)
                ++x;
            if (x == width)
                break;
            // The run goes on to its last pixel that is not transparent before a gap.
            int end = x + 1;
            for (int next = end; next < width && next - end < kLeastGap && next - x < kLongestRun;
                 ++next) {
                if (line[next] != 0)
                    end = next + 1;
            }
            for (; x - done > kLongestRun; done += kLongestRun)
                codes.insert(codes.end(), {uchar(kLongestRun), 0});
            codes.push_back(uchar(x - done));
            codes.push_back(uchar(end - x));
            for (; x < end; ++x) {
                const int index = palette.indexOf(line[x]);
                if (index < 0)
                    return {};
                codes.push_back(uchar(index));
            }
            done = end;
        }
        if (qsizetype(codes.size()) >= room)
            return {};
    }
    data->rows.push_back(quint32(codes.size()));
    data->values = palette.take();
    codes.shrink_to_fit();
    PackedPixels packed;
    packed.m_data = std::move(data);
    if (packed.sizeInBytes() >= room)
        return {};
    return packed;
}

QSize PackedPixels::size() const
{
    return m_data ? m_data->size : QSize();
}

qsizetype PackedPixels::sizeInBytes() const
{
    if (!m_data)
        return 0;
    const size_t room = sizeof(Data) + m_data->values.size() * sizeof(QRgb)
                        + m_data->rows.size() * sizeof(quint32) + m_data->codes.size();
    return qsizetype(room);
}

QImage PackedPixels::unpacked() const
{
    if (!m_data)
        return {};
    QImage image(m_data->size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(0);
    image.setDevicePixelRatio(m_data->pixelRatio);
    // Not scanLine(), which asks at every row whether the pixels are shared.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const uchar* codes = m_data->codes.data();
    const QRgb* values = m_data->values.data();
    for (int y = 0; y < m_data->size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        const uchar* code = codes + m_data->rows[size_t(y)];
        const uchar* const rowEnd = codes + m_data->rows[size_t(y) + 1];
        while (code < rowEnd) {
            line += code[0];
            const int length = code[1];
            code += 2;
            for (int i = 0; i < length; ++i)
                line[i] = values[code[i]];
            line += length;
            code += length;
        }
    }
    return image;
}

QImage PackedPixels::toPaint() const
{
    if (!m_data)
        return {};
    if (const QImage* painted = paintedPictures->object(m_data.get()))
        return *painted;
    QImage image = unpacked();
    m_data->wasPainted = true;
    paintedPictures->insert(m_data.get(), new QImage(image), int(image.sizeInBytes() / 1024) + 1);
    return image;
}

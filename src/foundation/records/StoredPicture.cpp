#include "foundation/records/StoredPicture.h"

#include "foundation/Parallel.h"
#include "foundation/records/PackedPixels.h"
#include "foundation/records/Png.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kMaxSide = 32767;
constexpr double kMaxPixels = 64 * 1024 * 1024;

// Pages release their pictures when they are left. This bounds what one page can hold decoded.
constexpr int kDecodedBudgetKiB = 640 * 1024;

/// A picture's pixels as they are kept while it is shown: packed when they allow.
struct Decoded
{
    QImage whole; ///< null when packed
    PackedPixels packed;

    static Decoded packedIfSmaller(QImage image)
    {
        PackedPixels packed = PackedPixels::pack(image);
        if (!packed.isNull())
            image = QImage();
        return {image, packed};
    }

    bool isNull() const { return whole.isNull() && packed.isNull(); }
    int costKiB() const
    {
        return int((packed.isNull() ? whole.sizeInBytes() : packed.sizeInBytes()) / 1024) + 1;
    }
};

using DecodedPictures = QCache<const void*, Decoded>;
Q_GLOBAL_STATIC_WITH_ARGS(DecodedPictures, decodedPictures, (kDecodedBudgetKiB))

QImage withinAllowedSize(const QImage& image)
{
    if (StoredPicture::isAllowedSize(image.size()))
        return image;
    const double width = image.width();
    const double height = image.height();
    const double factor =
        std::min({kMaxSide / width, kMaxSide / height, std::sqrt(kMaxPixels / (width * height))});
    return image.scaled(std::max(1, int(width * factor)), std::max(1, int(height * factor)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

/// Holds either `bytes` or, until it is first encoded, `fresh`.
struct StoredPicture::Data
{
    QSize size;
    QByteArray bytes;
    QImage fresh;
    bool wasCached = false;

    ~Data() { uncache(); }

    void cache(const Decoded& decoded)
    {
        wasCached = true;
        decodedPictures->insert(this, new Decoded(decoded), decoded.costKiB());
    }

    void uncache()
    {
        if (std::exchange(wasCached, false) && !decodedPictures.isDestroyed())
            decodedPictures->remove(this);
    }
};

bool StoredPicture::isAllowedSize(const QSizeF& size)
{
    return !size.isEmpty() && size.width() <= kMaxSide && size.height() <= kMaxSide
           && size.width() * size.height() <= kMaxPixels;
}

namespace {
QImage read(const QByteArray& bytes, bool sizeChecked)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, looksLikePng(bytes) ? "png" : "");
    reader.setAutoTransform(true);
    return sizeChecked || StoredPicture::isAllowedSize(reader.size()) ? reader.read() : QImage();
}
} // namespace

QImage StoredPicture::decode(const QByteArray& bytes)
{
    return read(bytes, false);
}

StoredPicture::StoredPicture(const QImage& image)
{
    if (image.isNull())
        return;
    m_data = std::make_shared<Data>();
    m_data->fresh = withinAllowedSize(image);
    m_data->size = m_data->fresh.size();
}

StoredPicture::StoredPicture(const QPixmap& pixmap) : StoredPicture(pixmap.toImage()) {}

StoredPicture::StoredPicture(const QByteArray& bytes, QSize size)
{
    if (!isAllowedSize(size))
        return;
    m_data = std::make_shared<Data>();
    m_data->size = size;
    m_data->bytes = bytes;
}

StoredPicture StoredPicture::fromPng(const QByteArray& png)
{
    return {png, checkedPngSize(png)};
}

StoredPicture StoredPicture::fromEncoded(const QByteArray& bytes)
{
    if (!looksLikePng(bytes))
        return {bytes, decode(bytes).size()};
    // A flawed PNG file may still be readable, but its bytes must not go into a record.
    const StoredPicture picture = fromPng(bytes);
    return picture.isNull() ? StoredPicture(decode(bytes)) : picture;
}

StoredPicture StoredPicture::fromFile(const QString& path)
{
    constexpr qint64 kMaxFileSize = qint64(kMaxPixels) * 4 + 4096;
    QFile file(path);
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    return fromEncoded(file.read(file.size()));
}

QSize StoredPicture::size() const
{
    return m_data ? m_data->size : QSize(0, 0);
}

namespace {
QImage readForPainting(const QByteArray& bytes)
{
    // Its size was checked when the bytes came.
    QImage image = decodePlainPng(bytes);
    if (image.isNull())
        image = read(bytes, true);
    // Premultiplied pixels are copied straight onto the screen; plain ones are converted at every
    // paint, which on a page full of strokes costs more than all the rest.
    if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}
} // namespace

QImage StoredPicture::image() const
{
    if (!m_data)
        return {};
    if (!m_data->fresh.isNull())
        return m_data->fresh;
    if (const Decoded* cached = decodedPictures->object(m_data.get())) {
        if (cached->packed.isNull())
            return cached->whole;
        // Wanted whole, as by a picture on the page that is drawn scaled, it is kept so.
        QImage whole = cached->packed.unpacked();
        m_data->cache({whole, {}});
        return whole;
    }
    QImage image = readForPainting(m_data->bytes);
    m_data->cache({image, {}});
    return image;
}

QImage StoredPicture::imageToPaint() const
{
    if (!m_data)
        return {};
    if (!m_data->fresh.isNull())
        return m_data->fresh;
    const Decoded* cached = decodedPictures->object(m_data.get());
    if (!cached) {
        const Decoded decoded = Decoded::packedIfSmaller(readForPainting(m_data->bytes));
        m_data->cache(decoded);
        return decoded.packed.isNull() ? decoded.whole : decoded.packed.toPaint();
    }
    return cached->packed.isNull() ? cached->whole : cached->packed.toPaint();
}

void StoredPicture::decodeTogether(const std::vector<StoredPicture>& pictures)
{
    // Only the bytes go to the other threads; the cache is the GUI thread's.
    std::vector<Data*> undecoded;
    for (const StoredPicture& picture : pictures) {
        Data* data = picture.m_data.get();
        if (data && data->fresh.isNull() && !decodedPictures->contains(data))
            undecoded.push_back(data);
    }
    std::sort(undecoded.begin(), undecoded.end());
    undecoded.erase(std::unique(undecoded.begin(), undecoded.end()), undecoded.end());
    std::vector<Decoded> pixels(undecoded.size());
    // A thread costs about as much to start as a handful of strokes to decode.
    constexpr size_t kLeastEach = 16;
    forEachOnAllCores(undecoded.size(), kLeastEach, [&](size_t i) {
        pixels[i] = Decoded::packedIfSmaller(readForPainting(undecoded[i]->bytes));
    });
    for (size_t i = 0; i < undecoded.size(); ++i) {
        if (!pixels[i].isNull())
            undecoded[i]->cache(pixels[i]);
    }
}

QByteArray StoredPicture::png() const
{
    if (!m_data)
        return {};
    if (!looksLikePng(m_data->bytes)) {
        const QImage pixels = m_data->fresh.isNull() ? decode(m_data->bytes) : m_data->fresh;
        QBuffer buffer;
        if (!buffer.open(QIODevice::WriteOnly) || !pixels.save(&buffer, "png"))
            return {};
        m_data->bytes = buffer.data();
        if (!m_data->fresh.isNull())
            m_data->cache(Decoded::packedIfSmaller(std::exchange(m_data->fresh, {})));
    }
    return m_data->bytes;
}

void StoredPicture::paintOn(const std::function<void(QPainter&)>& draw)
{
    QImage pixels = image();
    m_data.reset(); // so that the pixels aren't copied unless someone else holds them
    if (pixels.isNull())
        return;
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&pixels);
        draw(painter);
    }
    // The image keeps the engine that painted it, with buffers of its own that often outweigh
    // its pixels. A copy leaves them behind.
    *this = pixels.copy();
}

void StoredPicture::releaseDecoded() const
{
    if (m_data)
        m_data->uncache();
}

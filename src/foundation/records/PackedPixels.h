#pragma once

#include <QImage>

#include <memory>

/// Premultiplied pixels of few distinct values, such as a stroke's antialiased ink, kept as runs of
/// indices into their values: a stroke's picture is mostly transparent, and of one ink. They unpack
/// to the very same pixels. Copies share everything.
///
/// Any thread may pack; only the GUI thread may paint from them.
class PackedPixels
{
public:
    /// Null when `image` isn't premultiplied ARGB32, has more than 256 distinct pixels, or would
    /// take no less room packed.
    static PackedPixels pack(const QImage& image);

    PackedPixels() = default;

    bool isNull() const { return !m_data; }
    QSize size() const;
    /// The room that the packed pixels take.
    qsizetype sizeInBytes() const;

    /// The pixels as they were packed, with their device pixel ratio.
    QImage unpacked() const;
    /// The same, for a paint. Those painted last are kept unpacked, as the ink under the pen is
    /// painted again at each of its steps.
    QImage toPaint() const;

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};

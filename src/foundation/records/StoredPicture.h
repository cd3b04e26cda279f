#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <memory>
#include <vector>

/// A picture that goes into records. It keeps the bytes it came with or was first saved as, so it
/// is encoded once at most, and it is decoded only when it is shown. Copies share everything.
///
/// Any thread may make one; only the GUI thread may ask for its pixels or bytes.
class StoredPicture
{
public:
    /// Whether a picture of that size may be read or made.
    static bool isAllowedSize(const QSizeF& size);

    /// The pixels of a file in any format that Qt reads. Null when it is unreadable or vast.
    static QImage decode(const QByteArray& bytes);

    StoredPicture() = default;
    /// A picture beyond the allowed size is scaled down: what is saved must open again.
    StoredPicture(const QImage& image);
    StoredPicture(const QPixmap& pixmap);

    /// Checked, but not decoded. Null when it isn't whole, or vast.
    static StoredPicture fromPng(const QByteArray& png);

    /// From a file in any format that Qt reads. Null when it is unreadable or vast.
    static StoredPicture fromEncoded(const QByteArray& bytes);
    static StoredPicture fromFile(const QString& path);

    bool isNull() const { return !m_data; }
    QSize size() const;

    /// Decoded with an alpha channel, it comes premultiplied, as painting wants it.
    QImage image() const;
    /// The same pixels, for a paint that only reads them. Pixels of few values, such as ink, are
    /// kept packed while they are shown, and unpacked for a paint (see PackedPixels).
    QImage imageToPaint() const;
    QByteArray png() const;

    /// Changes this copy alone. Nothing happens to a null picture.
    void paintOn(const std::function<void(QPainter&)>& draw);

    /// Frees the pixels if they can be had again from the bytes.
    void releaseDecoded() const;

    /// Decodes those that are about to be shown all at once, on every core, rather than one by
    /// one as the first paint meets them. They are then kept as imageToPaint() keeps them.
    static void decodeTogether(const std::vector<StoredPicture>& pictures);

private:
    StoredPicture(const QByteArray& bytes, QSize size);

    struct Data;
    std::shared_ptr<Data> m_data;
};

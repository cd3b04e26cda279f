/*
 * Screens rich text before it is laid out and answers its requests for resources from the text
 * itself. Callers ask isTame() before they set markup. While the text is laid out, loadResource()
 * then decodes pictures held in data URLs and puts a transparent pixel in place of others.
 */
#include "elements/content/SealedDocument.h"

#include "foundation/records/StoredPicture.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
constexpr int kMaxTableDepth = 8;
constexpr int kMaxSpan = 256;
constexpr int kMaxSpanSum = 20000;

QImage embeddedPicture(const QUrl& url)
{
    const QByteArray text = url.path().toLatin1();
    const QByteArray marker = ";base64,";
    const int at = text.indexOf(marker);
    if (url.scheme() != "data" || at < 0)
        return {};
    return StoredPicture::fromEncoded(QByteArray::fromBase64(text.mid(at + marker.size()))).image();
}
} // namespace

bool SealedDocument::isTame(const QString& html)
{
    constexpr auto kAnyCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression tableTag(R"(<\s*+(/?)\s*+table\b)", kAnyCase);
    static const QRegularExpression cellTag(R"(<\s*+t[dh]\b(?:"[^"]*+"|'[^']*+'|[^>])*+)",
                                            kAnyCase);
    static const QRegularExpression spanValue(R"((?:col|row)span\s*=[\s"'+]*(\d*&|\d+))", kAnyCase);

    int depth = 0;
    for (auto tags = tableTag.globalMatch(html); tags.hasNext();) {
        // Stopping at zero keeps stray closing tags from making up for later opening ones. Eight
        // tables inside each other pass, a ninth doesn't.
        depth = std::max(0, depth + (tags.next().capturedLength(1) == 0 ? 1 : -1));
        if (depth > kMaxTableDepth)
            return false;
    }

    int spanSum = 0;
    for (auto tags = cellTag.globalMatch(html); tags.hasNext();) {
        for (auto spans = spanValue.globalMatch(tags.next().captured()); spans.hasNext();) {
            bool isPlainNumber = false; // an entity could spell any
            const int span = spans.next().captured(1).toInt(&isPlainNumber);
            // A number too large for an int fails the conversion and is refused as well. The sum
            // runs over the whole text: 78 spans of 256 make 19968 and pass, and one more is
            // refused.
            if (!isPlainNumber || span > kMaxSpan || spanSum + span > kMaxSpanSum)
                return false;
            spanSum += span;
        }
    }
    return true;
}

QVariant SealedDocument::loadResource(int type, const QUrl& name)
{
    if (type != ImageResource)
        return {};
    QImage picture = embeddedPicture(name);
    // Given no picture, the layout would open the file by itself.
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    addResource(type, name, picture);
    return picture;
}

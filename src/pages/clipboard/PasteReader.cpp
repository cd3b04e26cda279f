/*
 * Sorts pasted or dropped data by its kind and adds the matching object to the page.
 * pasteMimeData() picks one branch by the formats on offer; addresses, files and texts then pass
 * through the smaller methods, which end in the editor or an ObjectInserter. A picture in a web
 * page is the exception: it is handed to a download that adds it later.
 */
#include "pages/clipboard/PasteReader.h"

#include "elements/content/TextObject.h"
#include "foundation/Files.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/StoredPicture.h"
#include "foundation/widgets/ListWidgetEx.h"
#include "pages/ObjectInserter.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/clipboard/PageClipboard.h"
#include "pages/clipboard/PictureDownload.h"
#include "pages/input/PageInput.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace {
constexpr double kTextWidth = 500;
constexpr double kResourceTextWidth = 200;
constexpr QPointF kStepBetweenFiles(50, 0);

bool isWebAddress(const QString& text)
{
    // The case counts: text that begins with capital "HTTP:" is not taken for an address.
    return text.startsWith("http:") || text.startsWith("https:");
}

/// The address of the picture in a piece of a web page; empty when it holds none.
QString webPictureIn(const QString& html)
{
    // Only the first src attribute is used. In HTML an ampersand in an address is written as an
    // entity, so "a.png?w=1&amp;h=2" has to become "a.png?w=1&h=2". The suffix may stand anywhere
    // in the address, which lets such a query follow it.
    static const QRegularExpression source("src=\"([^\"]*)\"");
    static const QRegularExpression pictureSuffix("\\.(jpg|png|bmp|gif)");
    const QString address = source.match(html).captured(1).replace("&amp;", "&");
    return html.contains("<img") && isWebAddress(address) && address.contains(pictureSuffix)
               ? address
               : QString();
}
} // namespace

void PasteReader::pasteMimeData(const QMimeData& data, const QPointF& pos)
{
    // Tried before the HTML branch, which would otherwise take the same data as text. The press
    // point is set because the download reads it only when it is done; the tool, too, is switched
    // only then.
    if (const QString address = webPictureIn(data.html()); !address.isEmpty()) {
        m_input.setPressPoint(pos);
        return PictureDownload::downloadImage(m_page, m_editor, m_input, QUrl(address));
    }

    // Data often comes in several formats at once, and the first match decides: HTML goes before
    // addresses, and these before plain text.
    if (data.hasHtml())
        pasteHtml(data.html(), pos);
    else if (!data.urls().isEmpty())
        pasteUrls(data, pos);
    else if (data.hasText())
        pasteAddressOrText(data.text(), pos);
    else if (data.hasFormat(ListWidgetEx::kMimeType))
        pasteResource(data, pos);
    else // our own objects lie where their records say, and leave the tool in hand
        return m_editor.pushAddObjects(
            PageClipboard::readObjects(data.data(PageClipboard::kMimeType)));
    m_page.setToolMode(ToolMode::Select);
}

void PasteReader::pasteHtml(const QString& html, const QPointF& pos)
{
    // HTML that starts as an address holds no markup, and becomes a web page object instead of a
    // text.
    if (isWebAddress(html))
        return pasteAddressOrText(html, pos);
    addText(pos, kTextWidth, [&html](TextObject& text) { text.setHtml(html); });
}

void PasteReader::pasteUrls(const QMimeData& data, const QPointF& pos)
{
    // Three files dropped at (100, 80) land at x = 100, 150 and 200, so that they don't cover each
    // other.
    QPointF place = pos;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            pasteFile(url.toLocalFile(), place, kTextWidth);
        else if (url.path() == "/link" && data.hasText()) // a search engine's redirection
            pastePlainText(data.text(), place);
        else // the path of a remote address must never be taken for a local one
            pasteAddressOrText(url.toString(), place);
        place += kStepBetweenFiles;
    }
}

void PasteReader::pasteAddressOrText(const QString& text, const QPointF& pos)
{
    if (isWebAddress(text) || text.left(5).contains("www."))
        ObjectInserter(m_page, m_editor)
            .addUrlObject(text.trimmed(), {pos, ObjectInserter::kWebPageSize});
    else
        pastePlainText(text, pos);
}

void PasteReader::pastePlainText(const QString& text, const QPointF& pos)
{
    if (!text.isEmpty())
        addText(pos, kTextWidth, [&text](TextObject& object) { object.setPlainText(text); });
}

void PasteReader::pasteResource(const QMimeData& data, const QPointF& pos)
{
    const auto path = RecordReader(data.data(ListWidgetEx::kMimeType)).read<QString>();
    if (!path.isEmpty())
        pasteFile(path, pos, kResourceTextWidth);
}

void PasteReader::pasteFile(const QString& path, const QPointF& pos, double textWidth)
{
    static const QStringList videoSuffixes{".avi", ".mpg", ".mp4", ".rmvb", ".wmv", ".as"};
    const QString suffix = suffixOf(path).toLower();
    // Images are recognised first, the rest by suffix in lower case, so "Clip.MP4" is a video. An
    // image that can't be read adds nothing and doesn't become a link. The text width matters for
    // HTML files alone.
    if (isImageFile(path)) {
        if (const StoredPicture picture = StoredPicture::fromFile(path); !picture.isNull())
            m_editor.addImage(picture, {pos, picture.size()});
    } else if (suffix == ".html") {
        addText(pos, textWidth, [&path](TextObject& text) { text.loadFile(path); });
    } else if (videoSuffixes.contains(suffix)) {
        ObjectInserter(m_page, m_editor).addVideoObject(path, {pos, ObjectInserter::kVideoSize});
    } else if (suffix == ".swf") {
        ObjectInserter(m_page, m_editor).addFlashObject(path, {pos, ObjectInserter::kFlashSize});
    } else if (suffix == ".3ds") {
        ObjectInserter(m_page, m_editor).addOpenglObject(path, {pos, ObjectInserter::kModelSize});
    } else {
        m_editor.addLinkerObject(fileNameOf(path), path, pos);
        m_page.openLink(LinkerType::File, path);
    }
}

void PasteReader::addText(const QPointF& pos, double width,
                          const std::function<void(TextObject&)>& fill)
{
    auto text = std::make_unique<TextObject>();
    text->setRect({pos, QSizeF(width, 10)});
    // The object is filled before the editor takes it over, so it joins the page with its content.
    // As fill runs at once, callers may capture their arguments by reference.
    fill(*text);
    m_editor.pushAddObject(std::move(text));
}

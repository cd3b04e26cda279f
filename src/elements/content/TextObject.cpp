/*
 * Keeps a rich text and the rectangle around it in step. The setters, and edits made through
 * document(), all end in replaceText(), which changes the text, measures it and sets the rectangle
 * to its size. In the other direction, setRect() and a restored snapshot pass position and width
 * on to the child item. Loading goes round replaceText(), so the rectangle from the record stays.
 */
#include "elements/content/TextObject.h"

#include "elements/content/SealedDocument.h"
#include "elements/content/TextItem.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QFile>
#include <QScopedValueRollback>
#include <QTextCodec>

namespace {
constexpr double kWidthSlack = 2;

QFont textFont()
{
    constexpr int kPixelSize = 32;
    QFont font;
    font.setPixelSize(kPixelSize);
    return font;
}
} // namespace

TextObject::TextObject(QGraphicsItem* parent) : TextObject(ObjectType::Text, textFont(), parent) {}

TextObject::TextObject(ObjectType type, const QFont& font, QGraphicsItem* parent)
    : BoxObject(type, parent), m_textItem(new TextItem(this))
{
    // The document comes first, because the font is set on the document that the item holds at
    // that moment. The signal is connected last, to this same document, so the setup itself
    // doesn't count as an edit.
    m_textItem->setDocument(new SealedDocument(m_textItem));
    m_textItem->setFont(font);
    m_textItem->setDefaultTextColor(Qt::black); // not the skin's
    m_textItem->setAcceptedMouseButtons(Qt::NoButton);
    m_textItem->setAcceptHoverEvents(false);
    m_textItem->setAcceptDrops(false);
    connect(document(), &QTextDocument::contentsChanged, this, &TextObject::contentsChanged);
}

QTextDocument* TextObject::document() const
{
    return m_textItem->document();
}

void TextObject::setHtml(const QString& html)
{
    if (SealedDocument::isTame(html))
        replaceText([&] { m_textItem->setHtml(html); });
    else
        setPlainText(html);
}

void TextObject::setPlainText(const QString& text)
{
    replaceText([&] { m_textItem->setPlainText(text); });
}

void TextObject::setDocument(const QTextDocument* document)
{
    const QString html = document->toHtml();
    if (!SealedDocument::isTame(html)) {
        setPlainText(document->toPlainText());
        return;
    }
    // Width and markup are taken from the source first. Setting the width after the markup breaks
    // the lines as the source's ideal width asks, not at the width left over from the earlier
    // text.
    const double width = document->idealWidth() + kWidthSlack;
    replaceText([&] {
        m_textItem->setFont(document->defaultFont());
        m_textItem->setHtml(html);
        m_textItem->setTextWidth(width);
    });
}

void TextObject::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(file.size());
    // Without a byte-order mark or a charset, the file is in this machine's encoding.
    const QTextCodec* local = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale());
    const QString html = QTextCodec::codecForHtml(bytes)->toUnicode(bytes);
    if (Qt::mightBeRichText(html))
        setHtml(html);
    else
        setPlainText(local->toUnicode(bytes));
}

void TextObject::contentsChanged()
{
    // Replacing the text sends this signal too. Without the flag, each replacement would start
    // another one inside itself.
    if (!m_replacing)
        replaceText([] {});
}

void TextObject::replaceText(const std::function<void()>& replace)
{
    changeContent([&] {
        const QScopedValueRollback replacing(m_replacing, true);
        replace();
        // The width is fitted first, since the item's height depends on where the lines break.
        // setRect() then hands the same width back to the item.
        m_textItem->setTextWidth(document()->idealWidth() + kWidthSlack);
        setRect({m_rect.topLeft(), m_textItem->boundingRect().size()});
    });
}

void TextObject::setRect(const QRectF& rect)
{
    BoxObject::setRect(rect);
    placeText();
}

void TextObject::placeText()
{
    m_textItem->setPos(m_rect.topLeft());
    m_textItem->setTextWidth(m_rect.width());
}

BaseObject::Restorer TextObject::snapshot()
{
    return [this, restoreBase = BoxObject::snapshot()] {
        restoreBase();
        // This has to follow the base's restorer, as it reads m_rect.
        placeText();
    };
}

void TextObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    // What is saved must open again, whatever an editor has put into the document.
    const QString html = m_textItem->toHtml();
    // load() refuses markup that isn't tame, so such a text is written as plain text and loses its
    // formatting.
    out << (SealedDocument::isTame(html) ? html
                                         : Qt::convertFromPlainText(m_textItem->toPlainText()));
}

void TextObject::load(RecordReader& in)
{
    BoxObject::load(in);
    const auto html = in.read<QString>();
    if (!in.require(SealedDocument::isTame(html)))
        return;
    // With the flag set, contentsChanged() does nothing, and the new markup is laid out in the
    // stored width without resizing the rectangle.
    const QScopedValueRollback replacing(m_replacing, true);
    placeText();
    m_textItem->setHtml(html);
}

void TextObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    emit changeText(document());
    BoxObject::mouseDoubleClickEvent(event);
}

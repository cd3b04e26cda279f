/*
 * Declares the reader that turns clipboard or drop data into page objects, with pasteMimeData() as
 * the one way in and the private methods each handling one kind of content.
 */
#pragma once

#include <functional>

class PageEditor;
class PageInput;
class PageScene;
class QMimeData;
class QPointF;
class QString;
class TextObject;

/// Turns what is pasted or dropped on a page into objects.
class PasteReader
{
public:
    // Keeps references only, so the page, editor and input must outlive the reader; PageClipboard
    // makes one for a single paste.
    PasteReader(PageScene& page, PageEditor& editor, PageInput& input)
        : m_page(page), m_editor(editor), m_input(input)
    {
    }

    void pasteMimeData(const QMimeData& data, const QPointF& pos);

private:
    void pasteHtml(const QString& html, const QPointF& pos);
    void pasteUrls(const QMimeData& data, const QPointF& pos);
    void pasteAddressOrText(const QString& text, const QPointF& pos);
    void pastePlainText(const QString& text, const QPointF& pos);
    void pasteResource(const QMimeData& data, const QPointF& pos);
    void pasteFile(const QString& path, const QPointF& pos, double textWidth);
    // Calls `fill` once on the new object, before it is added.
    void addText(const QPointF& pos, double width, const std::function<void(TextObject&)>& fill);

    PageScene& m_page;
    PageEditor& m_editor;
    PageInput& m_input;
};

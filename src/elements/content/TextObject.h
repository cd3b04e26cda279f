#pragma once

#include "elements/BoxObject.h"

#include <QTextDocument>

class QGraphicsTextItem;

/// A block of rich text, drawn by a child item. Its rectangle follows the text.
class TextObject : public BoxObject
{
    Q_OBJECT

public:
    explicit TextObject(QGraphicsItem* parent = nullptr);

    /// The same for the object's whole life. Editing it edits the object.
    QTextDocument* document() const;

    /// Markup that is too costly to lay out is shown as it is written.
    void setHtml(const QString& html);
    void setPlainText(const QString& text);
    /// Shows a copy.
    void setDocument(const QTextDocument* document);
    /// Shows a text or HTML file. One that can't be read changes nothing.
    void loadFile(const QString& path);

    void setRect(const QRectF& rect) override;
    Restorer snapshot() override;
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;

signals:
    /// The teacher wants to edit the text.
    void changeText(QTextDocument* doc);

protected:
    TextObject(ObjectType type, const QFont& font, QGraphicsItem* parent);

    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void contentsChanged();
    void replaceText(const std::function<void()>& replace);
    void placeText();

    QGraphicsTextItem* m_textItem;
    bool m_replacing = false;
};

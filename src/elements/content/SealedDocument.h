#pragma once

#include <QTextDocument>

/// A text document for rich text from outside. It shows the pictures that the text itself carries,
/// and opens no file or address that the text names.
class SealedDocument : public QTextDocument
{
    Q_OBJECT

public:
    using QTextDocument::QTextDocument;

    /// False for markup that would take the layout minutes or gigabytes: tables nested very deep,
    /// or cells that span vast numbers of rows or columns.
    static bool isTame(const QString& html);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

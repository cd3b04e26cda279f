#pragma once

#include "pdflib/PdfRendering.h"
#include "platform/OfficeProtocol.h"

#include <QObject>

class CommandTable;
class GraphicsView;
class LongWork;
class ProgressBox;
class StoredPicture;

namespace platform {
class Cancellation;
}

/// Brings documents into the lesson: pictures, PDF files and slides as pages after the current one;
/// texts, spreadsheets and HTML files as a web page on it. What fails is reported, and adds
/// nothing, and so does one that the teacher cancels.
class Importer : public QObject
{
public:
    explicit Importer(GraphicsView& view);

    void addCommands(CommandTable& commands);

    /// Chooses the import by the file's suffix.
    void importPath(const QString& path);

    /// For each page of a PDF file or a slide deck; a page that takes longer is not drawn.
    void setPageTimeLimit(std::chrono::milliseconds limit) { m_pageTimeLimit = limit; }

private:
    using HtmlConversion = platform::OfficeStatus (*)(const QString&, const QString&,
                                                      platform::Cancellation*);

    void importFile(const QString& filter);

    // These return what went wrong, or nothing.
    QString importPicture(const QString& path);
    QString importPdf(const QString& path);
    QString importPpt(const QString& path);
    QString importWord(const QString& path);
    QString importExcel(const QString& path);
    QString importHtml(const QString& path);
    QString importAsHtml(const QString& path, HtmlConversion convert, const QString& noOffice);
    /// `source` names the file in messages.
    QString addPdfPages(const QString& pdf, const QString& source, LongWork& work,
                        ProgressBox& progress);

    void addPages(const std::vector<StoredPicture>& pictures, LongWork& work);

    GraphicsView& m_view;
    std::chrono::milliseconds m_pageTimeLimit = PdfRendering::kPageTimeLimit;
};

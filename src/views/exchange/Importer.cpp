#include "views/exchange/Importer.h"

#include "foundation/Desktop.h"
#include "foundation/Files.h"
#include "foundation/Ids.h"
#include "foundation/UiText.h"
#include "foundation/widgets/LongWork.h"
#include "foundation/widgets/MessageBoxes.h"
#include "foundation/widgets/ProgressBox.h"
#include "pages/ObjectInserter.h"
#include "pages/PageScene.h"
#include "pdflib/PdfRendering.h"
#include "platform/FileDialogs.h"
#include "platform/OfficeConversions.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/exchange/WorkFolder.h"
#include "views/lesson/Lesson.h"

#include <QDir>
#include <QStandardPaths>

using platform::OfficeStatus;

namespace {
constexpr QRectF kWebPageRect{120, 20, 800, 600};

// The first type shows every file that the command takes.
constexpr std::pair<ActionId, const char*> kFilters[] = {
    {ActionId::Import,
     "all(*.jpg;*.png;*.bmp;*.tif;*.tiff;*.ppt;*.pptx;*.doc;*.docx;*.xls;*.xlsx;*.pdf;*.htm;"
     "*.html);;image(*.jpg;*.png;*.bmp;*.tif;*.tiff);;ppt(*.ppt;*.pptx);;word(*.doc;*.docx);;"
     "excel(*.xls;*.xlsx);;pdf(*.pdf);;html(*.htm;*.html)"},
    {ActionId::ImportWord, "word(*.doc;*.docx)"},
    {ActionId::ImportExcel, "excel(*.xls;*.xlsx)"},
    {ActionId::ImportPpt, "ppt(*.ppt;*.pptx)"},
};

QString unreadable(const QString& path)
{
    return "This file can not be read:\n" + path;
}

QString notConverted(const QString& path)
{
    return "This file could not be converted:\n" + path;
}

QString describe(OfficeStatus status, const QString& path, const QString& noOffice,
                 const QString& notOpened)
{
    if (status == OfficeStatus::Unavailable)
        return noOffice;
    return status == OfficeStatus::Unreadable ? notOpened : notConverted(path);
}

QString notDrawn(const QList<int>& pages, const QString& path)
{
    QStringList numbers;
    for (const int page : pages)
        numbers << QString::number(page);
    const QString which = pages.size() == 1 ? "Page " : "Pages ";
    return which + numbers.join(", ") + " of this file can not be drawn:\n" + path;
}

/// Lessons refer to these files for good, so they lie among the user's data.
QFileInfo newHtmlFile()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                      + "/Tabulo/htm");
    folder.mkpath(".");
    QFileInfo file;
    do {
        file.setFile(folder, QString::number(newObjectId()) + ".htm");
    } while (file.exists()); // an earlier run may have drawn the same id
    return file;
}

void removeWithItsPictures(const QFileInfo& html)
{
    for (const QFileInfo& file :
         html.dir().entryInfoList({html.fileName(), html.baseName() + "_*"}))
        removePath(file);
}
} // namespace

Importer::Importer(GraphicsView& view) : QObject(&view), m_view(view) {}

void Importer::addCommands(CommandTable& commands)
{
    for (const auto& [id, filter] : kFilters)
        commands.add(id, [this, filter = filter] { importFile(filter); });
}

void Importer::importFile(const QString& filter)
{
    const QString path =
        platform::askOpenPath(&m_view, uiText(ActionId::Import, "Import"), {}, filter);
    if (!path.isEmpty())
        importPath(path);
}

void Importer::importPath(const QString& path)
{
    static const std::map<QString, QString (Importer::*)(const QString&)> imports = {
        {".jpg", &Importer::importPicture},  {".bmp", &Importer::importPicture},
        {".png", &Importer::importPicture},  {".tif", &Importer::importPicture},
        {".tiff", &Importer::importPicture}, {".pdf", &Importer::importPdf},
        {".ppt", &Importer::importPpt},      {".pptx", &Importer::importPpt},
        {".doc", &Importer::importWord},     {".docx", &Importer::importWord},
        {".xls", &Importer::importExcel},    {".xlsx", &Importer::importExcel},
        {".htm", &Importer::importHtml},     {".html", &Importer::importHtml},
    };
    const auto import = imports.find(suffixOf(path).toLower());
    const QString error = import == imports.end()
                              ? "This kind of file can not be imported:\n" + path
                              : (this->*import->second)(path);
    if (!error.isEmpty())
        showError(error);
}

QString Importer::importPicture(const QString& path)
{
    const StoredPicture picture = StoredPicture::fromFile(path);
    if (picture.isNull())
        return unreadable(path);
    m_view.lesson().newPicturePage(picture);
    return {};
}

QString Importer::importPdf(const QString& path)
{
    LongWork work;
    ProgressBox progress;
    return addPdfPages(path, path, work, progress);
}

QString Importer::importPpt(const QString& path)
{
    LongWork work;
    ProgressBox progress;
    const WorkFolder folder("ppt");
    if (!folder.isValid())
        return notConverted(path);

    const QString pdf = folder.path() + "/slides.pdf";
    const OfficeStatus status = platform::slidesToPdf(path, pdf, &progress.cancellation());
    if (status == OfficeStatus::Cancelled)
        return {};
    if (status != OfficeStatus::Done)
        return describe(status, path, "Open Powerpoint Application Fail", "Open ppt Fail");
    return addPdfPages(pdf, path, work, progress);
}

QString Importer::addPdfPages(const QString& pdf, const QString& source, LongWork& work,
                              ProgressBox& progress)
{
    const WorkFolder folder("pdf");
    if (!folder.isValid())
        return notConverted(source);

    // As large as the page shows them.
    const PdfPictures drawn = PdfRendering::render(
        pdf, folder.path() + "/img", desktopRect().size(), &progress.cancellation(),
        [&progress](int page, int count) { progress.setPage(page, count); }, m_pageTimeLimit);
    switch (drawn.outcome) {
    case PdfPictures::Outcome::Done:
        if (!drawn.pictures.isEmpty())
            break;
        [[fallthrough]]; // a document without pages
    case PdfPictures::Outcome::Unreadable:
        return "This file is damaged or needs a password:\n" + source;
    case PdfPictures::Outcome::Cancelled:
        return {};
    case PdfPictures::Outcome::Unavailable:
        return notConverted(source);
    }

    std::vector<StoredPicture> pictures;
    QList<int> failedPages;
    work.runInBackground([&] {
        for (int index = 0; index < drawn.pictures.size(); ++index) {
            const QString& file = drawn.pictures.at(index);
            const StoredPicture picture =
                file.isEmpty() ? StoredPicture() : StoredPicture::fromFile(file);
            // A page that can't be drawn still comes in, bare, so the pages keep their numbers.
            if (picture.isNull())
                failedPages << index + 1;
            pictures.push_back(picture);
        }
    });
    if (progress.cancellation().isCancelled())
        return {};
    addPages(pictures, work);
    return failedPages.isEmpty() ? QString() : notDrawn(failedPages, source);
}

QString Importer::importWord(const QString& path)
{
    return importAsHtml(path, platform::textToHtml, "Open Word Application Fail");
}

QString Importer::importExcel(const QString& path)
{
    return importAsHtml(path, platform::spreadsheetToHtml, "Open Excel Application Fail");
}

QString Importer::importAsHtml(const QString& path, HtmlConversion convert, const QString& noOffice)
{
    const LongWork work;
    ProgressBox progress;
    const QFileInfo html = newHtmlFile();
    const OfficeStatus status = convert(path, html.filePath(), &progress.cancellation());
    if (status == OfficeStatus::Done)
        return importHtml(html.filePath());
    removeWithItsPictures(html);
    if (status == OfficeStatus::Cancelled)
        return {};
    return describe(status, path, noOffice, "Open(QString) Fail");
}

QString Importer::importHtml(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return unreadable(path);
    PageScene& page = *m_view.currentPage();
    ObjectInserter(page, page.editor()).addUrlObject(file.absoluteFilePath(), kWebPageRect);
    m_view.toolSettings().setToolMode(ToolMode::Select);
    return {};
}

void Importer::addPages(const std::vector<StoredPicture>& pictures, LongWork& work)
{
    for (const StoredPicture& picture : pictures) {
        m_view.lesson().newPicturePage(picture);
        work.keepPainting();
    }
}

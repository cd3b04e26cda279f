#include "views/exchange/Importer.h"

#include "foundation/Desktop.h"
#include "foundation/Files.h"
#include "foundation/Ids.h"
#include "foundation/UiText.h"
#include "foundation/widgets/LongWork.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/ObjectInserter.h"
#include "pages/PageScene.h"
#include "pdflib/PdfLib.h"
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

/// Up to the first that can't be read.
std::vector<StoredPicture> readPictures(int count, const std::function<QString(int)>& pathAt)
{
    std::vector<StoredPicture> pictures;
    for (int index = 0; index < count; ++index) {
        const StoredPicture picture = StoredPicture::fromFile(pathAt(index));
        if (picture.isNull())
            break;
        pictures.push_back(picture);
    }
    return pictures;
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
    const WorkFolder folder("pdf");
    if (!folder.isValid())
        return notConverted(path);

    int pageCount = 0;
    std::vector<StoredPicture> pictures;
    work.runInBackground([&] {
        const QString prefix = folder.path() + "/img";
        PdfLib().renderPages(path, prefix, &pageCount);
        pictures = readPictures(pageCount,
                                [&](int index) { return PdfLib::picturePath(prefix, index + 1); });
    });
    if (pageCount <= 0)
        return "This file is damaged or needs a password:\n" + path;

    addPages(pictures, work);
    if (const int drawn = int(pictures.size()); drawn < pageCount)
        return QString("Page %1 of this file can not be drawn:\n").arg(drawn + 1) + path;
    return {};
}

QString Importer::importPpt(const QString& path)
{
    LongWork work;
    const WorkFolder folder("ppt");
    if (!folder.isValid())
        return notConverted(path);

    QStringList files;
    const OfficeStatus status =
        platform::slidesToPictures(path, folder.path(), desktopRect().size(), &files);
    if (status != OfficeStatus::Done)
        return describe(status, path, "Open Powerpoint Application Fail", "Open ppt Fail");

    std::vector<StoredPicture> pictures;
    work.runInBackground(
        [&] { pictures = readPictures(files.size(), [&](int index) { return files.at(index); }); });
    if (pictures.empty() || int(pictures.size()) < files.size())
        return notConverted(path);
    addPages(pictures, work);
    return {};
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
    const QFileInfo html = newHtmlFile();
    const OfficeStatus status = convert(path, html.filePath());
    if (status == OfficeStatus::Done)
        return importHtml(html.filePath());
    removeWithItsPictures(html);
    return describe(status, path, noOffice, "Open(QString) Fail");
}

QString Importer::importHtml(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return unreadable(path);
    ObjectInserter(*m_view.currentPage()).addUrlObject(file.absoluteFilePath(), kWebPageRect);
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

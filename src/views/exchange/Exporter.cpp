#include "views/exchange/Exporter.h"

#include "foundation/Files.h"
#include "foundation/UiText.h"
#include "foundation/widgets/LongWork.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageScene.h"
#include "platform/FileDialogs.h"
#include "platform/OfficeConversions.h"
#include "views/GraphicsView.h"
#include "views/exchange/PageRendering.h"
#include "views/exchange/WorkFolder.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

using platform::OfficeStatus;

namespace {
constexpr auto kExportFilter = "png(*.png);;bmp(*.bmp);;jpg(*.jpg);;pdf(*.pdf);;word(*.doc)";

QString askTarget(const QString& filter)
{
    return platform::askSavePath(nullptr, uiText(ActionId::Export, "Export"), QDir::homePath(),
                                 filter);
}

QString notWritten(const QString& path)
{
    return "This file could not be written:\n" + path;
}

QPageLayout::Orientation orientationFor(const PageScene& page)
{
    const QSizeF size = page.sceneRect().size();
    return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool copyInto(QIODevice& out, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && out.write(file.readAll()) == file.size();
}
} // namespace

Exporter::Exporter(GraphicsView& view) : QObject(&view), m_view(view) {}

void Exporter::addCommands(CommandTable& commands)
{
    commands.add(ActionId::SaveAs, [this] { saveAs(); });
    commands.add(ActionId::Export, [this] { exportPages(); });
    commands.add(ActionId::Print, [this] { printPages(); });
}

void Exporter::exportPages()
{
    if (const QString path = askTarget(kExportFilter); !path.isEmpty())
        exportTo(path);
}

void Exporter::saveAs()
{
    const QString path = askTarget(QString("Tabulo(*.iwb);;") + kExportFilter);
    if (path.endsWith(".iwb", Qt::CaseInsensitive))
        m_view.document().saveTo(path);
    else if (!path.isEmpty())
        exportTo(path);
}

void Exporter::printPages()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(orientationFor(*m_view.currentPage()));
    if (QPrintDialog(&printer, &m_view).exec() != QDialog::Accepted)
        return;
    m_view.document().collectEdits();
    QPainter painter;
    if (painter.begin(&printer)) {
        renderForExport(*m_view.currentPage(), painter);
        if (painter.end() && printer.printerState() != QPrinter::Error)
            return;
    }
    showError("The page could not be printed.");
}

void Exporter::exportTo(const QString& path)
{
    m_view.document().collectEdits();
    if (const QString error = write(path); !error.isEmpty())
        showError(error);
}

QString Exporter::write(const QString& path)
{
    static const std::map<QString, QString (Exporter::*)(QIODevice&, const QString&)> formats = {
        {".png", &Exporter::exportPicture}, {".bmp", &Exporter::exportPicture},
        {".jpg", &Exporter::exportPicture}, {".pdf", &Exporter::exportPdf},
        {".doc", &Exporter::exportWord},
    };
    const auto format = formats.find(suffixOf(path).toLower());
    if (format == formats.end())
        return "This kind of file can not be exported:\n" + path;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(path);
    if (const QString error = (this->*format->second)(file, path); !error.isEmpty())
        return error;
    return file.commit() ? QString() : notWritten(path);
}

QString Exporter::exportPicture(QIODevice& out, const QString& path)
{
    const QByteArray format = suffixOf(path).mid(1).toLower().toLatin1();
    const bool saved = pictureForExport(*m_view.currentPage()).save(&out, format.constData());
    return saved ? QString() : notWritten(path);
}

QString Exporter::exportPdf(QIODevice& out, const QString& path)
{
    LongWork work;
    QPdfWriter writer(&out);
    // Fonts sized in points come out as large as on the board only at the board's resolution.
    writer.setResolution(m_view.logicalDpiY());
    writer.setPageMargins({});
    QPainter painter;
    for (const QPointer<PageScene>& page : pages()) {
        if (page)
            writer.setPageOrientation(orientationFor(*page));
        const bool hasSheet = painter.isActive() ? writer.newPage() : painter.begin(&writer);
        if (!hasSheet || !page)
            return notWritten(path);
        renderForExport(*page, painter);
        work.keepPainting();
    }
    return painter.end() ? QString() : notWritten(path);
}

QString Exporter::exportWord(QIODevice& out, const QString& path)
{
    LongWork work;
    const WorkFolder folder("word");
    QStringList files;
    for (const QPointer<PageScene>& page : pages()) {
        if (!folder.isValid() || !page)
            return notWritten(path);
        files << folder.path() + '/' + QString::number(files.size() + 1) + ".png";
        const QImage picture = pictureForExport(*page);
        bool saved = false;
        work.runInBackground([&] { saved = picture.save(files.constLast()); });
        if (!saved)
            return notWritten(path);
    }

    const QString document = folder.path() + "/lesson.doc";
    const OfficeStatus status = platform::picturesToText(files, document);
    if (status == OfficeStatus::Unavailable)
        return "Open Word Application Fail";
    return status == OfficeStatus::Done && copyInto(out, document) ? QString() : notWritten(path);
}

QList<QPointer<PageScene>> Exporter::pages() const
{
    const QList<PageScene*> pages = m_view.lesson().pages();
    return {pages.begin(), pages.end()};
}

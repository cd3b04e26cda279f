#include "platform/office/Conversions.h"

#include "platform/office/PrivateOffice.h"

#include <QJsonArray>
#include <QSize>

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>

namespace platform {

namespace {

using Document = Reference<css::lang::XComponent>;
constexpr auto kHeadless = PrivateOffice::Display::Headless;

void close(const Document& document)
{
    as<css::util::XCloseable>(document)->close(true);
}

template <typename Page>
QSize sizeOf(const Page& page)
{
    return {getProperty<sal_Int32>(page, "Width"), getProperty<sal_Int32>(page, "Height")};
}

QJsonObject slidesToPdf(PrivateOffice& office, const QJsonObject& arguments)
{
    const Document document =
        office.open(arguments["path"].toString(), DocumentKind::Presentation, kHeadless);
    as<css::frame::XStorable>(document)->storeToURL(
        fileUrl(arguments["target"].toString()),
        properties({property("FilterName", toUno("impress_pdf_Export")),
                    // One page a slide, as the deck has them.
                    property("FilterData", properties({property("ExportHiddenSlides", true)}))}));
    close(document);
    return {};
}

QJsonObject saveAsHtml(PrivateOffice& office, const QJsonObject& arguments, DocumentKind kind,
                       const Properties& filter)
{
    const Document document = office.open(arguments["path"].toString(), kind, kHeadless);
    as<css::frame::XStorable>(document)->storeToURL(fileUrl(arguments["target"].toString()),
                                                    filter);
    close(document);
    return {};
}

QJsonObject textToHtml(PrivateOffice& office, const QJsonObject& arguments)
{
    return saveAsHtml(office, arguments, DocumentKind::Text,
                      properties({property("FilterName", toUno("HTML (StarWriter)")),
                                  property("FilterOptions", toUno("EmbedImages"))}));
}

QJsonObject spreadsheetToHtml(PrivateOffice& office, const QJsonObject& arguments)
{
    return saveAsHtml(office, arguments, DocumentKind::Spreadsheet,
                      properties({property("FilterName", toUno("HTML (StarCalc)"))}));
}

/// The room between the margins, in hundredths of a millimetre.
QSize textArea(const Document& document)
{
    const auto families = as<css::style::XStyleFamiliesSupplier>(document)->getStyleFamilies();
    const Any page =
        as<css::container::XNameAccess>(families->getByName("PageStyles"))->getByName("Standard");
    const auto margin = [&page](const char* name) { return getProperty<sal_Int32>(page, name); };
    return sizeOf(page).shrunkBy(
        {margin("LeftMargin"), margin("TopMargin"), margin("RightMargin"), margin("BottomMargin")});
}

QJsonObject picturesToText(PrivateOffice& office, const QJsonObject& arguments)
{
    const OfficeContext context = office.start(kHeadless);
    const Document document = desktopOf(context)->loadComponentFromURL(
        "private:factory/swriter", "_blank", 0, properties({property("Hidden", true)}));
    const auto provider = css::graphic::GraphicProvider::create(context);
    const auto text = as<css::text::XTextDocument>(document)->getText();
    const auto cursor = as<css::text::XTextRange>(text->createTextCursor());
    const QSize area = textArea(document);

    const QJsonArray pictures = arguments["pictures"].toArray();
    for (int index = 0; index < pictures.size(); ++index) {
        if (index > 0) {
            text->insertControlCharacter(cursor, css::text::ControlCharacter::PARAGRAPH_BREAK,
                                         false);
            setProperty(cursor, "BreakType", css::style::BreakType_PAGE_BEFORE);
        }
        const auto graphic = provider->queryGraphic(
            properties({property("URL", fileUrl(pictures[index].toString()))}));
        const auto pixels = getProperty<css::awt::Size>(graphic, "SizePixel");
        const QSize size = QSize(pixels.Width, pixels.Height).scaled(area, Qt::KeepAspectRatio);

        const auto frame = as<css::text::XTextContent>(
            as<css::lang::XMultiServiceFactory>(document)->createInstance(
                "com.sun.star.text.TextGraphicObject"));
        setProperty(frame, "Graphic", graphic);
        setProperty(frame, "AnchorType", css::text::TextContentAnchorType_AS_CHARACTER);
        setProperty(frame, "Size", css::awt::Size(size.width(), size.height()));
        text->insertTextContent(cursor, frame, false);
    }
    as<css::frame::XStorable>(document)->storeToURL(
        fileUrl(arguments["target"].toString()),
        properties({property("FilterName", toUno("MS Word 97"))}));
    close(document);
    return {};
}

} // namespace

void addConversionRequests(RequestTable& requests, PrivateOffice& office)
{
    const auto add = [&](const char* name, auto convert) {
        requests[name] = [&office, convert](const QJsonObject& arguments) {
            return convert(office, arguments);
        };
    };
    add("slidesToPdf", slidesToPdf);
    add("textToHtml", textToHtml);
    add("spreadsheetToHtml", spreadsheetToHtml);
    add("picturesToText", picturesToText);
}

} // namespace platform

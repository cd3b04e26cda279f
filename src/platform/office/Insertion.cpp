#include "platform/office/Insertion.h"

#include "platform/office/DocumentWindow.h"
#include "platform/office/Uno.h"

#include <com/sun/star/accessibility/AccessibleRole.hpp>
#include <com/sun/star/accessibility/XAccessibleComponent.hpp>
#include <com/sun/star/accessibility/XAccessibleTable.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XDrawView.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/presentation/XPresentation2.hpp>
#include <com/sun/star/presentation/XPresentationSupplier.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/text/HoriOrientation.hpp>
#include <com/sun/star/text/RelOrientation.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/VertOrientation.hpp>
#include <com/sun/star/text/WrapTextMode.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/text/XTextViewTextRangeSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace platform {

using namespace css;
using accessibility::XAccessibleComponent;
using beans::XPropertySet;
using frame::XModel;
using uno::Any;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

// Documents measure in hundredths of a millimetre.

namespace {

using Pictures = std::vector<ScreenPicture>;

QRectF rectOf(const awt::Rectangle& rect)
{
    return QRect(rect.X, rect.Y, rect.Width, rect.Height);
}

/// Where `point` goes when `from` is stretched onto `to`.
QPointF mapped(const QPointF& point, const QRectF& from, const QRectF& to)
{
    if (from.isEmpty())
        throw uno::RuntimeException("The document's window has no size.");
    return {to.x() + (point.x() - from.x()) * to.width() / from.width(),
            to.y() + (point.y() - from.y()) * to.height() / from.height()};
}

Reference<drawing::XShape> shapeFor(const Reference<XModel>& document, const ScreenPicture& picture)
{
    const Reference<lang::XMultiServiceFactory> factory(document, UNO_QUERY_THROW);
    const Reference<XPropertySet> shape(
        factory->createInstance("com.sun.star.drawing.GraphicObjectShape"), UNO_QUERY_THROW);
    shape->setPropertyValue("Graphic", Any(picture.graphic));
    return {shape, UNO_QUERY_THROW};
}

template <typename Mapping>
void addToPage(const Reference<XModel>& document, const Reference<drawing::XDrawPage>& page,
               const Pictures& pictures, Mapping toPage)
{
    for (const ScreenPicture& picture : pictures) {
        const QRectF place = picture.place;
        const QRect target = QRectF(toPage(place.topLeft()), toPage(place.bottomRight())).toRect();
        const Reference<drawing::XShape> shape = shapeFor(document, picture);
        page->add(shape);
        shape->setPosition({target.x(), target.y()});
        shape->setSize({target.width(), target.height()});
    }
}

void insertIntoPowerPoint(const Reference<XModel>& document, const Pictures& pictures)
{
    const Reference<presentation::XPresentation2> show(
        as<presentation::XPresentationSupplier>(document)->getPresentation(), UNO_QUERY_THROW);
    Reference<drawing::XDrawPage> slide;
    QRectF onScreen;
    QRectF shown;
    if (show->isRunning() && show->getController().is()
        && (slide = show->getController()->getCurrentSlide()).is()) {
        shown = QRectF(0, 0, getProperty<sal_Int32>(slide, "Width"),
                       getProperty<sal_Int32>(slide, "Height"));
        const QRectF screen(QPointF(), screenSize());
        onScreen.setSize(shown.size().scaled(screen.size(), Qt::KeepAspectRatio));
        onScreen.moveCenter(screen.center());
    } else {
        const Reference<frame::XController> controller = document->getCurrentController();
        slide.set(as<drawing::XDrawView>(controller)->getCurrentPage(), uno::UNO_SET_THROW);
        onScreen =
            documentWindowOf(controller, accessibility::AccessibleRole::DOCUMENT_PRESENTATION)
                .onScreen;
        shown = rectOf(getProperty<awt::Rectangle>(controller, "VisibleArea"));
    }
    addToPage(document, slide, pictures,
              [&](const QPointF& point) { return mapped(point, onScreen, shown); });
}

/// What a text document's window shows of it.
QRectF shownPartOfText(const Reference<frame::XController>& controller, const QSize& pixels)
{
    constexpr double kPerTwip = 2540.0 / 1440;
    constexpr double kTwipsPerPixelAtOnePercent = 1500;
    const rtl::OUString viewData = controller->getViewData().get<rtl::OUString>();
    const double zoom = std::max(1, viewData.getToken(2, ';').toInt32());
    return {QPointF(viewData.getToken(3, ';').toInt32(), viewData.getToken(4, ';').toInt32())
                * kPerTwip,
            QSizeF(pixels) * kPerTwip * kTwipsPerPixelAtOnePercent / zoom};
}

/// Anchors the shape to the text under `pixel`, and floats it at the corner of that text's page.
void anchorInText(const Reference<XModel>& document, const Reference<drawing::XShape>& shape,
                  const QPoint& pixel)
{
    const Reference<frame::XController> controller = document->getCurrentController();
    const Reference<text::XTextRange> cursor(
        as<text::XTextViewCursorSupplier>(controller)->getViewCursor(), UNO_QUERY_THROW);
    Reference<text::XTextRange> anchor =
        as<text::XTextViewTextRangeSupplier>(controller)
            ->createTextRangeByPixelPosition({pixel.x(), pixel.y()});
    if (!anchor.is())
        anchor = cursor->getStart();
    // Writer puts a new shape on the cursor's page.
    as<view::XSelectionSupplier>(controller)->select(Any(anchor));

    const Reference<XPropertySet> properties(shape, UNO_QUERY_THROW);
    properties->setPropertyValue("AnchorType", Any(text::TextContentAnchorType_AT_CHARACTER));
    properties->setPropertyValue("Surround", Any(text::WrapTextMode_THROUGH));
    anchor->getText()->insertTextContent(anchor, {shape, UNO_QUERY_THROW}, false);
    properties->setPropertyValue("HoriOrient", Any(text::HoriOrientation::NONE));
    properties->setPropertyValue("VertOrient", Any(text::VertOrientation::NONE));
    properties->setPropertyValue("HoriOrientRelation", Any(text::RelOrientation::PAGE_FRAME));
    properties->setPropertyValue("VertOrientRelation", Any(text::RelOrientation::PAGE_FRAME));
    properties->setPropertyValue("HoriOrientPosition", Any(sal_Int32(0)));
    properties->setPropertyValue("VertOrientPosition", Any(sal_Int32(0)));
}

/// Keeps the view from scrolling after the cursor.
struct ViewLock
{
    explicit ViewLock(const Reference<XModel>& locked) : document(locked)
    {
        document->lockControllers();
    }
    ~ViewLock() { document->unlockControllers(); }
    Q_DISABLE_COPY_MOVE(ViewLock)

    Reference<XModel> document;
};

void insertIntoWord(const Reference<XModel>& document, const Pictures& pictures)
{
    const Reference<frame::XController> controller = document->getCurrentController();
    const QRect onScreen =
        documentWindowOf(controller, accessibility::AccessibleRole::DOCUMENT_TEXT).onScreen;
    const QRectF shown = shownPartOfText(controller, onScreen.size());
    for (const ScreenPicture& picture : pictures) {
        const QRectF place = picture.place;
        const QRectF target(mapped(place.topLeft(), onScreen, shown),
                            mapped(place.bottomRight(), onScreen, shown));
        const Reference<drawing::XShape> shape = shapeFor(document, picture);
        shape->setSize({qRound(target.width()), qRound(target.height())});
        {
            const ViewLock lock(document);
            anchorInText(document, shape, picture.place.center() - onScreen.topLeft());
        }
        const QPoint onPage =
            (target.topLeft() - rectOf(getProperty<awt::Rectangle>(shape, "BoundRect")).topLeft())
                .toPoint();
        const Reference<XPropertySet> properties(shape, UNO_QUERY_THROW);
        properties->setPropertyValue("HoriOrientPosition", Any(sal_Int32(onPage.x())));
        properties->setPropertyValue("VertOrientPosition", Any(sal_Int32(onPage.y())));
    }
}

void insertIntoExcel(const Reference<XModel>& document, const Pictures& pictures)
{
    const Reference<frame::XController> controller = document->getCurrentController();
    const Reference<sheet::XSpreadsheet> sheet =
        as<sheet::XSpreadsheetView>(controller)->getActiveSheet();
    const DocumentWindow grid = documentWindowOf(controller, accessibility::AccessibleRole::TABLE);
    const Reference<XAccessibleComponent> gridArea(grid.accessible, UNO_QUERY_THROW);
    const Reference<accessibility::XAccessibleTable> table(grid.accessible, UNO_QUERY_THROW);

    // Through the cell under the point: each row and column is rounded to whole pixels by itself,
    // so the zoom alone would be ever further off.
    const auto toSheet = [&](const QPointF& point) {
        const QPointF inGrid = point - grid.onScreen.topLeft();
        const awt::Point probe(std::clamp(int(inGrid.x()), 1, grid.onScreen.width() - 2),
                               std::clamp(int(inGrid.y()), 1, grid.onScreen.height() - 2));
        const auto under = Reference<accessibility::XAccessible>(
                               gridArea->getAccessibleAtPoint(probe), uno::UNO_SET_THROW)
                               ->getAccessibleContext();
        const auto index = under->getAccessibleIndexInParent();
        const auto cell = sheet->getCellByPosition(table->getAccessibleColumn(index),
                                                   table->getAccessibleRow(index));
        const auto position = getProperty<awt::Point>(cell, "Position");
        const auto size = getProperty<awt::Size>(cell, "Size");
        return mapped(inGrid, rectOf(as<XAccessibleComponent>(under)->getBounds()),
                      QRect(position.X, position.Y, size.Width, size.Height));
    };
    const auto pages = as<drawing::XDrawPagesSupplier>(document)->getDrawPages();
    const int sheetIndex = as<sheet::XCellRangeAddressable>(sheet)->getRangeAddress().Sheet;
    addToPage(document, as<drawing::XDrawPage>(pages->getByIndex(sheetIndex)), pictures, toSheet);
}

constexpr std::pair<const char*, void (*)(const Reference<XModel>&, const Pictures&)> kPrograms[] =
    {
        {"com.sun.star.presentation.PresentationDocument", insertIntoPowerPoint},
        {"com.sun.star.text.TextDocument", insertIntoWord},
        {"com.sun.star.sheet.SpreadsheetDocument", insertIntoExcel},
};

/// The current one first.
std::vector<Reference<XModel>> openDocuments(const Reference<frame::XDesktop2>& desktop)
{
    std::vector<Reference<XModel>> documents{{desktop->getCurrentComponent(), UNO_QUERY}};
    for (const auto others = desktop->getComponents()->createEnumeration();
         others->hasMoreElements();)
        documents.emplace_back(others->nextElement(), UNO_QUERY);
    return documents;
}

} // namespace

bool insertPictures(const Reference<frame::XDesktop2>& desktop, const Pictures& pictures)
{
    const std::vector<Reference<XModel>> documents = openDocuments(desktop);
    for (const auto& [service, insert] : kPrograms) {
        for (const Reference<XModel>& document : documents) {
            const Reference<lang::XServiceInfo> info(document, UNO_QUERY);
            if (!info.is() || !info->supportsService(toUno(service))
                || !document->getCurrentController().is())
                continue;
            if (!pictures.empty())
                insert(document, pictures);
            return true;
        }
    }
    return false;
}

} // namespace platform

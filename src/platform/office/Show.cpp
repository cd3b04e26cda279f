/*
 * Plays a presentation in the private LibreOffice and steers it by requests. "startShow" opens the
 * document and keeps the show in a reference that the other handlers share; they reach its
 * controller through controllerOf(), so they answer Failed before a show has started and after it
 * has ended.
 */
#include "platform/office/Show.h"

#include "platform/office/PrivateOffice.h"

#include <QThread>

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/presentation/XPresentation2.hpp>
#include <com/sun/star/presentation/XPresentationSupplier.hpp>

#include <memory>

namespace platform {

namespace {

using css::presentation::XPresentation2;
using css::presentation::XSlideShowController;

Reference<XPresentation2> startShow(PrivateOffice& office, const QString& path)
{
    // A document that was opened hidden crashes the show, so its window is hidden afterwards.
    const auto document =
        office.open(path, DocumentKind::Presentation, PrivateOffice::Display::Windows);
    as<css::frame::XModel>(document)
        ->getCurrentController()
        ->getFrame()
        ->getContainerWindow()
        ->setVisible(false);
    const auto show = as<XPresentation2>(
        as<css::presentation::XPresentationSupplier>(document)->getPresentation());
    show->start();
    // Both are awaited, so that a "nextEffect" sent right after the reply finds a controller.
    while (!show->isRunning() || !show->getController().is())
        QThread::msleep(50); // the request's time limit ends this
    return show;
}

/// Fails once the show has ended.
Reference<XSlideShowController> controllerOf(const Reference<XPresentation2>& show)
{
    // The null test comes first, because before the first "startShow" there is no show to ask.
    const Reference<XSlideShowController> controller =
        show.is() && show->isRunning() ? show->getController() : nullptr;
    if (!controller.is())
        throw RequestFailure{OfficeStatus::Failed};
    return controller;
}

} // namespace

void addShowRequests(RequestTable& requests, PrivateOffice& office)
{
    // The handlers outlive this function and are copied into the table, so they share the
    // reference through a pointer. `office` is captured by reference and must outlive the table.
    const auto show = std::make_shared<Reference<XPresentation2>>();
    requests["startShow"] = [show, &office](const QJsonObject& arguments) {
        *show = startShow(office, arguments["path"].toString());
        return QJsonObject();
    };
    requests["nextEffect"] = [show](const QJsonObject&) {
        controllerOf(*show)->gotoNextEffect();
        return QJsonObject();
    };
    requests["previousEffect"] = [show](const QJsonObject&) {
        controllerOf(*show)->gotoPreviousEffect();
        return QJsonObject();
    };
    requests["showPosition"] = [show](const QJsonObject&) {
        // The index counts from 0, the reply from 1: the first slide is position 1.
        return QJsonObject{{"position", controllerOf(*show)->getCurrentSlideIndex() + 1}};
    };
}

} // namespace platform

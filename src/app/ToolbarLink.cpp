/*
 * Connects the tool bar and the board in both directions. Values picked on the bar go to the
 * view's ToolSettings, while presses, page changes and a pen put down come back to the bar. It is
 * meant to run once for each bar, since a second call would connect the signals twice.
 */
#include "app/ToolbarLink.h"

#include "shell/toolbar/MainToolbar.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"
#include "views/lesson/Lesson.h"

void linkToolbar(MainToolbar* toolbar, GraphicsView* view)
{
    ToolSettings* settings = &view->toolSettings();
    // Generic, so that each signal keeps its own argument types and a slot that doesn't fit fails
    // to compile.
    const auto pass = [&](auto signal, auto slot) {
        QObject::connect(toolbar, signal, settings, slot);
    };
    pass(&MainToolbar::changePenColor, &ToolSettings::changePenColor);
    pass(&MainToolbar::changePenTuxture, &ToolSettings::changePenTuxture);
    pass(&MainToolbar::changePenObject, &ToolSettings::changePenObject);
    pass(&MainToolbar::changePenWidth, &ToolSettings::changePenWidth);
    pass(&MainToolbar::changePenTrans, &ToolSettings::changePenTrans);
    pass(&MainToolbar::changeFigureColor, &ToolSettings::changeFigureColor);
    pass(&MainToolbar::changeFigureFillColor, &ToolSettings::changeFigureFillColor);
    pass(&MainToolbar::changeFigureWidth, &ToolSettings::changeFigureWidth);
    pass(&MainToolbar::changeFigureTrans, &ToolSettings::changeFigureTrans);
    pass(&MainToolbar::changeLineColor, &ToolSettings::changeLineColor);
    pass(&MainToolbar::changeLineWidth, &ToolSettings::changeLineWidth);
    pass(&MainToolbar::changeLineTrans, &ToolSettings::changeLineTrans);
    pass(&MainToolbar::changePageColor, &ToolSettings::changePageColor);
    pass(&MainToolbar::changePageImage, &ToolSettings::changePageImage);

    QObject::connect(settings, &ToolSettings::penPutDown, toolbar,
                     &MainToolbar::resetToolSelection);
    QObject::connect(view, &GraphicsView::pressed, toolbar, &MainToolbar::hidePopups);
    QObject::connect(view, &GraphicsView::currentPageChanged, toolbar, &MainToolbar::setPageIndex);
    // The signal tells only of later changes, so the present page is handed over here.
    toolbar->setPageIndex(view->lesson().currentIndex(), view->lesson().pageCount());
    QObject::connect(
        toolbar, &MainToolbar::platesChanged, view, [toolbar, view](const QRegion& plates) {
            // Moves the region from the bar's coordinates to the view's. With the bar at (0, 900)
            // in the window and the view at (0, 20), it shifts by (0, 880).
            view->setCoveredArea(plates.translated(
                view->mapFrom(toolbar->window(), toolbar->mapTo(toolbar->window(), QPoint()))));
        });
}

/*
 * Draws a page into any painter, or into a new image of its own. Playback is finished and the
 * selection taken off before drawing, and the selection is put back afterwards.
 */
#include "views/exchange/PageRendering.h"

#include "pages/PageScene.h"

#include <QPainter>

void renderForExport(PageScene& page, QPainter& painter)
{
    page.finishPlayback();
    const QList<QGraphicsItem*> selection = page.selectedItems();
    page.clearSelection();

    // The target is also the clip, which keeps out what hangs over the page's edge.
    const QSizeF size =
        page.sceneRect().size().scaled(painter.viewport().size(), Qt::KeepAspectRatio);
    // A page of 1000 by 500 units on an 800 by 800 device is drawn 800 by 400, from the top left.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    page.render(&painter, {QPointF(), size}, page.sceneRect());

    for (QGraphicsItem* item : selection)
        item->setSelected(true);
    // A page that a view still shows keeps its decoded data.
    if (page.views().isEmpty())
        page.releaseDecoded();
}

QImage pictureForExport(PageScene& page)
{
    QImage picture(page.sceneRect().size().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A painter can't begin on a null image, as from an empty page rectangle, and the null image
    // is then returned undrawn.
    if (QPainter painter(&picture); painter.isActive())
        renderForExport(page, painter);
    return picture;
}

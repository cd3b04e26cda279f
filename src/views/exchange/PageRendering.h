#pragma once

#include <QImage>

class PageScene;

// A page as it goes out to other programs: at the end of any replay, and without selection handles.

/// Fits the page into the top left of the painter's device.
void renderForExport(PageScene& page, QPainter& painter);

/// One pixel to a unit of the page.
QImage pictureForExport(PageScene& page);

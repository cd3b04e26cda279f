#pragma once

#include "platform/OfficeProtocol.h"

#include <QSize>
#include <QStringList>

// Each of these starts a LibreOffice of our own, runs an event loop until it has done or its time
// is up, and quits it again.

namespace platform {

/// Draws every slide into `folder`, as large as fits into `size`. `pictures` gets the files in the
/// slides' order.
OfficeStatus slidesToPictures(const QString& path, const QString& folder, const QSize& size,
                              QStringList* pictures);

/// The pictures go into the HTML file.
OfficeStatus textToHtml(const QString& path, const QString& target);

/// The pictures go beside the HTML file, under its base name followed by "_".
OfficeStatus spreadsheetToHtml(const QString& path, const QString& target);

/// Makes a Word document with one picture on each page.
OfficeStatus picturesToText(const QStringList& pictures, const QString& target);

} // namespace platform

#pragma once

#include "platform/OfficeProtocol.h"

#include <QStringList>

// Each of these starts a LibreOffice of our own, runs an event loop until it has done, its time is
// up or the cancellation comes, and quits it again.

namespace platform {

class Cancellation;

/// One PDF page a slide, at the slide's size.
OfficeStatus slidesToPdf(const QString& path, const QString& target, Cancellation* cancellation);

/// The pictures go into the HTML file.
OfficeStatus textToHtml(const QString& path, const QString& target, Cancellation* cancellation);

/// The pictures go beside the HTML file, under its base name followed by "_".
OfficeStatus spreadsheetToHtml(const QString& path, const QString& target,
                               Cancellation* cancellation);

/// Makes a Word document with one picture on each page.
OfficeStatus picturesToText(const QStringList& pictures, const QString& target);

} // namespace platform

#pragma once

#include <QString>

class QWidget;

namespace platform {

// A filter reads "image(*.png;*.jpg);;pdf(*.pdf)", with semicolons or blanks between the patterns,
// and matches in any letter case. The result is empty when the dialog is cancelled.

/// Asks for a file that exists. Without a folder it opens where the last such question found its
/// file, or else in the user's documents folder.
QString askOpenPath(QWidget* parent, const QString& caption, const QString& folder,
                    const QString& filter);

/// Asks for a folder that exists.
QString askFolder(QWidget* parent);

/// Asks where to save. A name that ends in none of the filter's suffixes gets that of the chosen
/// file type, and the question about overwriting is asked of that final name.
QString askSavePath(QWidget* parent, const QString& caption, const QString& proposedPath,
                    const QString& filter);

} // namespace platform

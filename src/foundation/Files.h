#pragma once

#include <QStringList>

class QFileInfo;

/// What follows the last slash or backslash.
QString fileNameOf(const QString& path);

/// The text from the last dot on, dot included; the whole path when it has none.
QString suffixOf(const QString& path);

/// Whether the file exists and has a picture's suffix, in any letter case.
bool isImageFile(const QString& path);

/// The paths of the plain files in `dir`, by name, whose suffix in lower case is `suffix` (".dll").
QStringList filesWithSuffix(const QString& dir, const QString& suffix);

/// Deletes a file, or a folder with all in it. A link is deleted, never followed. A folder whose
/// path ends in a slash is only emptied.
void removePath(const QFileInfo& path);

/// Opens a file in the program that the desktop has for it; a missing file is ignored.
void openWithShell(const QString& path);

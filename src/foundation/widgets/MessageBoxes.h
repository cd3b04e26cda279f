#pragma once

#include <QString>

class StoredPicture;

// Both come above the board and return when they are closed. The text is never read as markup.

/// A box titled "Tabulo".
void showNotice(const QString& text);

/// A box titled "Error".
void showError(const QString& text);

/// Reads a picture file. One that can't be read is named in a notice, and comes back null.
StoredPicture readPictureOrTell(const QString& path);

#pragma once

#include <QString>

// Both come above the board and return when they are closed. The text is never read as markup.

/// A box titled "Tabulo".
void showNotice(const QString& text);

/// A box titled "Error".
void showError(const QString& text);

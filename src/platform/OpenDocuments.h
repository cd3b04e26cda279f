#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace platform {

struct PlacedPicture
{
    QString path;
    QRect place; ///< on the screen
};

struct Insertion
{
    bool taken = false; ///< false when no document is open
    QString error;
};

/// Puts pictures into the presentation, else the text, else the spreadsheet that the user has
/// open, where they lie on the screen. It never starts an office program. Events are processed
/// while it waits.
Insertion insertIntoOpenDocument(const QList<PlacedPicture>& pictures);

} // namespace platform

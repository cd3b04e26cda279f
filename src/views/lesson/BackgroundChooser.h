#pragma once

#include "foundation/records/StoredPicture.h"

/// Asks for a picture to lay under a page, starting in the folder of the last one chosen.
class BackgroundChooser
{
public:
    BackgroundChooser();

    /// Null when the teacher cancels, or the file can't be read, which is reported.
    StoredPicture ask(QWidget* parent);

private:
    QString m_folder;
};

#pragma once

#include "pages/PageBackground.h"

class QSettings;

/// What the settings file says about the pen and about the pictures of new pages.
struct DrawingDefaults
{
    int penWidth = 2; ///< at least 1
    QColor penColor = Qt::black;
    BackgroundMode fillType = BackgroundMode::Fit;

    static DrawingDefaults load();
    void store(QSettings& config) const;
};

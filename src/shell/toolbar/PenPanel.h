#pragma once

#include "shell/toolbar/ValuePanel.h"

class QStackedWidget;

/// The kinds of pen, and the colour, stamp or texture, width, style and transparency of strokes.
class PenPanel : public ValuePanel
{
public:
    explicit PenPanel(MainToolbar& toolbar);

private:
    using PictureSignal = void (MainToolbar::*)(const QPixmap&);

    void addInks();
    void addPicture(const Row& row, const QString& name, const QString& file, PictureSignal signal);

    QStackedWidget* m_inks;
};

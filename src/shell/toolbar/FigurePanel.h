#pragma once

#include "shell/toolbar/ValuePanel.h"

/// The kinds of line and figure, and their colour, width, style and transparency.
class FigurePanel : public ValuePanel
{
public:
    explicit FigurePanel(MainToolbar& toolbar);

    /// The kind that was chosen last.
    ActionId lastFigureId() const { return m_lastFigureId; }

private:
    ActionId m_lastFigureId = ActionId::Quadrilateral;
};

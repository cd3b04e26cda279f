#pragma once

#include "shell/toolbar/ValuePanel.h"

#include <vector>

/// The kinds of line and figure, and their colour, width, style and transparency.
class FigurePanel : public ValuePanel
{
    Q_OBJECT

public:
    explicit FigurePanel(MainToolbar& toolbar);

    /// The kinds of line, of flat figure and of solid, each row left to right.
    static std::vector<ButtonRow> kindRows();

    /// The kind that was chosen last.
    ActionId lastFigureId() const { return m_lastFigureId; }

signals:
    void changeFigureColor(const QColor& color);
    void changeFigureWidth(int width);
    void changeFigureTrans(int trans);
    void changeLineColor(const QColor& color);
    void changeLineWidth(int width);
    void changeLineTrans(int trans);

private:
    ActionId m_lastFigureId = ActionId::Quadrilateral;
};

#pragma once

#include "shell/toolbar/ToolPanel.h"

#include <functional>

/// Things to insert, the teaching tools, and the colours and pictures for the page's background.
class MorePanel : public ToolPanel
{
    Q_OBJECT

public:
    explicit MorePanel(MainToolbar& toolbar);

signals:
    void changePageColor(const QColor& color);
    void changePageImage(const QPixmap& pix);

private:
    void addBackgrounds();
    void addBackground(QGridLayout* grid, int row, int column, ToolButton* button,
                       const std::function<void()>& onClick);
    void choosePageColor();
    void choosePagePicture();
};

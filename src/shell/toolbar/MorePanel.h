#pragma once

#include "shell/toolbar/ToolPanel.h"

#include <functional>
#include <vector>

/// Things to insert, the teaching tools, and the colours and pictures for the page's background.
class MorePanel : public ToolPanel
{
    Q_OBJECT

public:
    explicit MorePanel(MainToolbar& toolbar);

    /// The panel's own commands, without the teaching tools of toolKinds().
    static std::vector<ButtonRow> commandRows();

signals:
    void changePageColor(const QColor& color);
    void changePageImage(const QPixmap& pix);

private:
    void addBackgrounds();
    void addBackground(QBoxLayout* row, ToolButton* button, const std::function<void()>& onClick);
    void choosePageColor();
    void choosePagePicture();
};

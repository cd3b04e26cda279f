#pragma once

#include "shell/toolbar/ToolPanel.h"

#include <functional>
#include <vector>

class SelectionFrame;

/// What the pen panel and the figure panel share: rows of choices, each with a frame around the
/// one that was made last. A click in them leaves the panel open.
class ValuePanel : public ToolPanel
{
    Q_OBJECT

signals:
    /// A kind or a line style was chosen.
    void actionClicked(ActionId id);

protected:
    using ColorHandler = std::function<void(const QColor&)>;
    using NumberHandler = std::function<void(int)>;

    /// A row of tiles with its frame.
    struct Row
    {
        QWidget* widget;
        SelectionFrame* frame;

        void add(ToolButton* button, const std::function<void()>& onClick) const;
    };

    ValuePanel(MainToolbar& toolbar, const char* name, const QSize& size);

    static Row makeRow();
    Row addRow(const char* header);

    /// `onKind` runs before the kind's command is sent.
    void addKinds(const char* header, std::initializer_list<ButtonRow> rows,
                  const std::function<void(ActionId)>& onKind);

    // A button's name is `prefix` and its number.

    /// `purples` are the two swatches that the panels list in different orders.
    void fillWithColors(const Row& row, const QString& prefix, std::pair<QRgb, QRgb> purples,
                        const ColorHandler& onSwatch, const ColorHandler& onDialog);
    void addWidths(const QString& prefix, std::initializer_list<int> widths,
                   const NumberHandler& onWidth);
    void addLineStyles(const QString& prefix, std::initializer_list<ActionId> styles);
    void addTransparencies(const QString& prefix, const NumberHandler& onPercent);

    static constexpr QRgb kViolet = qRgb(170, 85, 255);
    static constexpr QRgb kPlum = qRgb(170, 85, 127);
};

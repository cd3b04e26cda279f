#pragma once

#include "foundation/widgets/ToolbarEx.h"

class GraphicsView;

/// A bar of commands that lies on the board, and keeps its place when the board changes size.
class BoardBar : public ToolbarEx
{
protected:
    /// It starts hidden.
    BoardBar(GraphicsView& view, ActionId textId, int iconSide);

    void addCommand(ActionId id, const QString& defaultText, const QString& icon);
    virtual QRect placeOn(const QSize& board) const = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    GraphicsView& m_view;
};

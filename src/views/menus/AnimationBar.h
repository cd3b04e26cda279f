#pragma once

#include "views/menus/BoardBar.h"

/// The button that plays the current page's next animation, for as long as one is left.
class AnimationBar : public BoardBar
{
    Q_OBJECT

public:
    explicit AnimationBar(GraphicsView& view);

protected:
    QRect placeOn(const QSize& board) const override;

private:
    void animateStateChange();
};

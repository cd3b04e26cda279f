#pragma once

#include "views/menus/BoardBar.h"

class QProgressBar;

/// Play, pause, stop and the progress, for as long as the current page is being replayed.
class ReplayBar : public BoardBar
{
    Q_OBJECT

public:
    explicit ReplayBar(GraphicsView& view);

protected:
    QRect placeOn(const QSize& board) const override;

private:
    void playStateChange();
    void playProgress(int progress, int maxProgress);

    QProgressBar* m_progress;
};

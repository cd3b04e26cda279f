#pragma once

#include "views/menus/BoardBar.h"

class PageScene;
class QProgressBar;

/// Play, pause, stop and the progress, for as long as the current page is being replayed.
class ReplayBar : public BoardBar
{
    Q_OBJECT

public:
    explicit ReplayBar(GraphicsView& view);

signals:
    /// Whether the page's replay may be started.
    void playEnabled(ActionId id, bool enabled);
    /// The replay has ended, and the page looks as it did before.
    void replayEnded(PageScene* page);

protected:
    QRect placeOn(const QSize& board) const override;

private:
    void playStateChange();
    void playProgress(int progress, int maxProgress);

    QProgressBar* m_progress;
};

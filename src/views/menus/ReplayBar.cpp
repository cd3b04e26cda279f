/*
 * Shows the replay controls near the bottom of the board. A recorder's playState signal makes
 * playStateChange() read the current page's recorder and set the buttons and the bar's visibility
 * from it, while playProgress only moves the progress display. Clicks go to the view as commands,
 * by way of BoardBar.
 */
#include "views/menus/ReplayBar.h"

#include "pages/PageScene.h"
#include "pages/history/Recorder.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"

#include <QProgressBar>

namespace {
constexpr int kIconSide = 24;
constexpr int kMargin = 100;
constexpr int kHeight = 30;
} // namespace

ReplayBar::ReplayBar(GraphicsView& view)
    : BoardBar(view, ActionId::ReplayBar, kIconSide), m_progress(new QProgressBar(this))
{
    addCommand(ActionId::ReplayPlay, "播放", ":/UI/Icon/recorder_play.png");
    addCommand(ActionId::ReplayPause, "暂停", ":/UI/Icon/recorder_pause.png");
    addCommand(ActionId::ReplayStop, "停止", ":/UI/Icon/recorder_stop.png");
    m_progress->setValue(0);
    addWidget(m_progress);

    // A page that is left ends its replay first, while it is still the current one.
    connect(&view.lesson(), &Lesson::pageJoined, this, [this](PageScene* page) {
        connect(&page->recorder(), &Recorder::playState, this, &ReplayBar::playStateChange);
        connect(&page->recorder(), &Recorder::playProgress, this, &ReplayBar::playProgress);
    });
}

QRect ReplayBar::placeOn(const QSize& board) const
{
    // A board of 1280 by 800 gives a bar at (100, 700), 1080 wide and 30 high.
    return {kMargin, board.height() - kMargin, board.width() - 2 * kMargin, kHeight};
}

void ReplayBar::playStateChange()
{
    PageScene* page = m_view.currentPage();
    const bool playing = page->recorder().isPlaying();
    // Not playing isn't the same as stopped: a recorder that is neither keeps the bar visible,
    // with ReplayPlay enabled.
    const bool stopped = page->recorder().state() == RecorderState::Stopped;
    enableAction(ActionId::ReplayPlay, !playing);
    enableAction(ActionId::ReplayPause, playing);
    setVisible(!stopped);
    emit playEnabled(ActionId::ReplayPlay, !playing);
    if (stopped) {
        m_progress->setValue(0);
        emit replayEnded(page);
    }
}

void ReplayBar::playProgress(int progress, int maxProgress)
{
    // The maximum goes first because QProgressBar ignores a value beyond its range: 150 of 200
    // would be dropped while the maximum was still 100.
    m_progress->setMaximum(maxProgress);
    m_progress->setValue(progress);
}

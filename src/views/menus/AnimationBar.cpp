/*
 * Shows a play button while the current page has animations left. It looks again whenever a page's
 * animation state changes or another page becomes current.
 */
#include "views/menus/AnimationBar.h"

#include "pages/PageScene.h"
#include "pages/animation/AnimateManager.h"
#include "views/GraphicsView.h"
#include "views/lesson/Lesson.h"

namespace {
constexpr int kIconSide = 44;
// Measured from the bottom right corner, and clear of the floating tool bar.
constexpr QRect kPlace(-100, -130, 50, 50);
} // namespace

AnimationBar::AnimationBar(GraphicsView& view) : BoardBar(view, ActionId::PlayAnimation, kIconSide)
{
    addCommand(ActionId::PlayAnimation, "play", ":/UI/Icon/recorder_play.png");

    // Each page is connected as it joins, so the bar must exist before the lesson's first page.
    connect(&view.lesson(), &Lesson::pageJoined, this, [this](PageScene* page) {
        connect(&page->animateManager(), &AnimateManager::animateStateChange, this,
                &AnimationBar::animateStateChange);
    });
    connect(&view.lesson(), &Lesson::pageSwitched, this, &AnimationBar::animateStateChange);
}

QRect AnimationBar::placeOn(const QSize& board) const
{
    // On a board of 1000 by 700 the bar's corner is at 900, 570, leaving 50 free on the right and
    // 80 below.
    return kPlace.translated(board.width(), board.height());
}

void AnimationBar::animateStateChange()
{
    // Asks the current page, whichever page sent the signal, so a change on a hidden page can't
    // show the bar wrongly.
    setVisible(!m_view.currentPage()->animateManager().isFinished());
}

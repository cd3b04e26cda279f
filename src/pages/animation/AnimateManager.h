#pragma once

#include "pages/animation/AnimateNode.h"

/// The animations that the teacher has prepared on a page, played one at a time in that order.
/// They are not saved.
class AnimateManager : public QObject
{
    Q_OBJECT

public:
    AnimateManager(PageScene& page, PageHistory& history);

    /// Over the selected objects; nothing without a selection.
    void addAnimate(const AnimateParam& param);
    void playNext();
    /// Whether none is left to start.
    bool isFinished() const { return m_nextIndex >= m_nodes.size(); }

    /// Brings those that are running to their end at once.
    void finishRunning();

signals:
    /// Whether one is left to start.
    void animateStateChange(bool playable);

private:
    PageScene& m_page;
    PageHistory& m_history;
    std::vector<std::unique_ptr<AnimateNode>> m_nodes;
    size_t m_nextIndex = 0;
};

/// "animate-1", "animate-2" and so on, through the whole run.
QString nextAnimateName();

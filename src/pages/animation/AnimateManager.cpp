/*
 * Keeps a page's prepared animations in a list and starts them one by one; an index marks the
 * next, and played ones stay in the list.
 */
#include "pages/animation/AnimateManager.h"

#include "pages/PageScene.h"
#include "pages/history/PageHistory.h"

AnimateManager::AnimateManager(PageScene& page, PageHistory& history)
    : m_page(page), m_history(history)
{
}

void AnimateManager::addAnimate(const AnimateParam& param)
{
    if (m_page.selectedItems().isEmpty())
        return;
    const ObjectList objects = m_history.prepareEdit(m_page.selectedObjects());
    const auto& node =
        m_nodes.emplace_back(std::make_unique<AnimateNode>(m_page, m_history, objects, param));
    // An edit that is about to touch a running animation's objects brings it to its end first.
    connect(&m_history, &PageHistory::aboutToEdit, node.get(), &AnimateNode::finishIfUsing);
    emit animateStateChange(true);
}

void AnimateManager::playNext()
{
    if (!isFinished())
        m_nodes[m_nextIndex++]->start();
    // Sent as soon as the last one starts, while it is still running.
    if (isFinished())
        emit animateStateChange(false);
}

void AnimateManager::finishRunning()
{
    for (const auto& node : m_nodes)
        node->finish();
}

QString nextAnimateName()
{
    static int counter = 0;
    return QString("animate-%1").arg(++counter);
}

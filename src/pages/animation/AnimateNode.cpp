/*
 * Plays an effect as a fixed number of timer steps. start() prepares the objects and the timer,
 * timeout() counts and takes each step, and the last one stops the timer and commits the gesture.
 * finish() runs the same steps in a loop, so an effect that is cut short ends where it would have
 * ended anyway.
 */
#include "pages/animation/AnimateNode.h"

#include "pages/PageScene.h"
#include "pages/history/PageHistory.h"

#include <QScopedValueRollback>

namespace {
constexpr int kTickMs = 10;
constexpr int kSteps = 30;
constexpr int kZoomSteps = 33;
// Applied anew at each step, so 33 steps enlarge by 1.01 to the 33rd power, about 1.39 times.
constexpr double kZoomFactor = 1.01;
constexpr int kTurnSteps = 36;
} // namespace

AnimateNode::AnimateNode(PageScene& page, PageHistory& history, ObjectList objects,
                         AnimateParam param)
    : m_page(page), m_history(history), m_objects(std::move(objects)), m_param(std::move(param)),
      m_gesture(page, history)
{
    connect(&m_timer, &QTimer::timeout, this, &AnimateNode::timeout);
    if (m_param.type == AnimateType::Enter || m_param.type == AnimateType::Show)
        setObjectsVisible(false);
}

int AnimateNode::stepCount() const
{
    switch (m_param.type) {
    case AnimateType::Enter:
    case AnimateType::Show:
    case AnimateType::Hide:
        return kSteps;
    case AnimateType::ZoomIn:
        return kZoomSteps;
    case AnimateType::Rotate:
        return kTurnSteps;
    default:
        return 0;
    }
}

void AnimateNode::start()
{
    if (stepCount() == 0)
        return;
    m_page.gesture().commit();
    // The timer isn't running yet, so finishIfUsing() passes this node over if it is called from
    // here.
    m_history.prepareEdit(m_objects);
    if (m_param.type == AnimateType::Enter) {
        for (BaseObject* object : qAsConst(m_objects)) {
            // Lifts the object until its bottom edge is at 0. With the edge at 600 it goes up by
            // 600, and 30 steps of 20 bring it back.
            const double fall = object->sceneRect().bottom();
            m_drops.append(fall / kSteps);
            m_gesture.moveObjects({object}, 0, -fall, false);
        }
        setObjectsVisible(true);
    } else if (m_param.type == AnimateType::Show) {
        fade(0);
        setObjectsVisible(true);
    }
    m_timer.start(kTickMs);
}

void AnimateNode::finish()
{
    // Ends because the last timeout() stops the timer. During a step it does nothing, or steps
    // would nest.
    while (m_timer.isActive() && !m_stepping)
        timeout();
}

void AnimateNode::finishIfUsing(const ObjectList& objects)
{
    if (m_timer.isActive() && !m_stepping
        && std::find_first_of(objects.begin(), objects.end(), m_objects.cbegin(), m_objects.cend())
               != objects.end())
        finish();
}

void AnimateNode::timeout()
{
    // Raised before the step, so that a fade reaches exactly 30 / 30 at its last one.
    ++m_step;
    takeStep();
    if (m_step < stepCount())
        return;
    m_timer.stop();
    // Fades bypass the gesture; when it has nothing to commit, the change is announced here.
    if (!m_gesture.commit())
        m_page.markChanged(PageChange::Kept | PageChange::Drawn);
}

void AnimateNode::takeStep()
{
    const QScopedValueRollback stepping(m_stepping, true);
    switch (m_param.type) {
    case AnimateType::Enter:
        for (int i = 0; i < m_objects.size(); ++i)
            m_gesture.moveObjects({m_objects.at(i)}, 0, m_drops.at(i), false);
        break;
    case AnimateType::ZoomIn:
        m_gesture.scaleObjects(m_objects, kZoomFactor, kZoomFactor, false);
        break;
    case AnimateType::Rotate:
        m_gesture.rotateObjects(m_objects, 360.0 / kTurnSteps, false);
        break;
    case AnimateType::Show:
        fade(double(m_step) / kSteps);
        break;
    case AnimateType::Hide:
        fade(1 - double(m_step) / kSteps);
        break;
    case AnimateType::None:
        break;
    }
}

void AnimateNode::fade(double transparence)
{
    // Here 1 is fully shown and 0 unseen: Show climbs to 1, Hide sinks to 0.
    for (BaseObject* object : qAsConst(m_objects))
        object->setTransparence(transparence);
}

void AnimateNode::setObjectsVisible(bool visible)
{
    for (BaseObject* object : qAsConst(m_objects))
        object->setVisible(visible);
}

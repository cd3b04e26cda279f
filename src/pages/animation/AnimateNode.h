#pragma once

#include "pages/history/Gesture.h"

#include <QTimer>

enum class AnimateType { None = 0, Enter = 1, ZoomIn = 2, Rotate = 3, Show = 4, Hide = 5 };

struct AnimateParam
{
    QString name;
    AnimateType type = AnimateType::None;
};

/// One effect on some objects, played once. Its moves, scalings and turns are one undo entry;
/// fading changes the objects directly.
class AnimateNode : public QObject
{
public:
    /// Objects that are to enter or to fade in are hidden until then.
    AnimateNode(PageScene& page, PageHistory& history, ObjectList objects, AnimateParam param);

    QString name() const { return m_param.name; }

    void start();
    /// Takes the remaining steps at once, if it is running.
    void finish();
    void finishIfUsing(const ObjectList& objects);

private:
    int stepCount() const;
    void timeout();
    void takeStep();
    void fade(double transparence);
    void setObjectsVisible(bool visible);

    PageScene& m_page;
    PageHistory& m_history;
    ObjectList m_objects;
    AnimateParam m_param;
    Gesture m_gesture;
    QTimer m_timer;
    int m_step = 0;
    bool m_stepping = false;
    QList<double> m_drops; ///< how far each entering object falls in a step
};

#pragma once

#include <QGraphicsView>
#include <QMap>
#include <QTest>

/// Fingers on a view's touch screen. Points are in the scene, and each call is one touch event.
class Fingers
{
public:
    using Places = QMap<int, QPointF>; ///< by finger

    explicit Fingers(QGraphicsView& view) : m_view(view) {}

    static QTouchDevice* device()
    {
        static QTouchDevice* const screen = QTest::createTouchDevice();
        return screen;
    }

    /// Lands the fingers that aren't down yet, and moves the others.
    void put(const Places& places) { send(places, {}); }
    void lift(const QList<int>& ids) { send({}, ids); }
    void liftAll() { lift(m_down.keys()); }

    /// Moves every finger that is down.
    void slide(const QPointF& distance, int steps = 10)
    {
        for (int i = 0; i < steps; ++i) {
            Places next = m_down;
            for (QPointF& place : next)
                place += distance / steps;
            put(next);
        }
    }

    void drag(const QPointF& from, const QPointF& to)
    {
        put({{0, from}});
        slide(to - from);
        liftAll();
    }

    void tap(const QPointF& point)
    {
        put({{0, point}});
        liftAll();
    }

private:
    void send(const Places& places, const QList<int>& lifted)
    {
        QWidget* viewport = m_view.viewport();
        // To the window: for any other widget Qt asks the display what lies under the finger, and
        // that may still be a dialog which has just closed.
        auto event = QTest::touchEvent(m_view.window(), device());
        Places all = m_down;
        all.insert(places);
        for (auto finger = all.cbegin(); finger != all.cend(); ++finger) {
            const QPoint point = m_view.mapFromScene(finger.value());
            if (lifted.contains(finger.key()))
                event.release(finger.key(), point, viewport);
            else if (!m_down.contains(finger.key()))
                event.press(finger.key(), point, viewport);
            else if (places.contains(finger.key()))
                event.move(finger.key(), point, viewport);
            else
                event.move(finger.key(), point, viewport).stationary(finger.key());
        }
        m_down = all;
        for (int id : lifted)
            m_down.remove(id);
    }

    QGraphicsView& m_view;
    Places m_down;
};

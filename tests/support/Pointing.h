/*
 * Sends made-up mouse and drop events straight to a view's viewport, and draws a scene into an
 * image. Scene points go through the view's own mapping, so they still hit their target when the
 * view is scrolled or zoomed. The gestures are built from single events, and each is handled
 * before the call returns, without a turn of the event loop.
 */
#pragma once

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>

// A teacher's mouse on a view. Points are in the scene.

inline void sendMouse(QGraphicsView& view, QEvent::Type type, const QPointF& point,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint local = view.mapFromScene(point);
    // Qt names the button that caused an event apart from those held during it: a move has no
    // cause but a held button, a release has a cause but nothing held any more.
    QMouseEvent event(type, local, view.viewport()->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

/// Presses at the first point and moves through the others, but doesn't let go.
inline void holdAndMove(QGraphicsView& view, const QList<QPointF>& points)
{
    // The list must not be empty. A single point gives a press without moves.
    sendMouse(view, QEvent::MouseButtonPress, points.first());
    for (const QPointF& point : points.mid(1))
        sendMouse(view, QEvent::MouseMove, point);
}

inline void drag(QGraphicsView& view, const QList<QPointF>& points)
{
    holdAndMove(view, points);
    sendMouse(view, QEvent::MouseButtonRelease, points.last());
}

inline void click(QGraphicsView& view, const QPointF& point,
                  Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(view, QEvent::MouseButtonPress, point, button);
    sendMouse(view, QEvent::MouseButtonRelease, point, button);
}

inline void dropOn(QGraphicsView& view, const QMimeData& data, const QPointF& pos)
{
    const QPoint point = view.mapFromScene(pos);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
}

/// Points from `from` to `to`, both included.
inline QList<QPointF> pointsAlong(const QPointF& from, const QPointF& to, int steps = 10)
{
    QList<QPointF> points;
    // Ten steps give eleven points; from 0 to 100 in 4 steps come 0, 25, 50, 75 and 100. `steps`
    // must be at least 1, as it divides.
    for (int i = 0; i <= steps; ++i)
        points.append(from + (to - from) * i / steps);
    return points;
}

/// The scene's rectangle, pixel for pixel.
inline QImage rendered(QGraphicsScene& scene)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_RGB32);
    // A new QImage has undefined contents, and the scene may leave parts of it unpainted.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter);
    return image;
}

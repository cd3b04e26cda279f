#pragma once

#include <QImage>
#include <QPainter>

#include <memory>

class CurveObject;
class QGraphicsScene;

/// The ink of the strokes that are being drawn, shown above everything on the page. A pen move
/// then costs one segment, however long the stroke. It takes memory only once it is written on.
class StrokeBuffer
{
public:
    explicit StrokeBuffer(QGraphicsScene& scene) : m_scene(scene) {}

    /// Draws the stroke's new segments and has them shown, unless `show` is false: then they are
    /// shown when the buffer is cleared, which the stroke's joining the page does at once.
    void paintStrokeSegment(CurveObject& stroke, bool show);
    void clear();
    void release();

    void paint(QPainter& painter, const QRectF& exposed) const;

private:
    QGraphicsScene& m_scene;
    /// The finest screen that shows the scene: pen moves are drawn for it, not enlarged.
    double deviceRatio() const;
    /// Has the screen show what is opaque of the buffer in `area` at once, ahead of the views'
    /// paint of it.
    void showAhead(const QRect& area) const;

    QImage m_image; ///< at the ratio of the finest view; point (x, y) is scene point (x, y)
    /// Open on the buffer from a stroke's first segment until the buffer is cleared: beginning
    /// one for each segment took about a twelfth of a pen move's work on the board's thread.
    std::unique_ptr<QPainter> m_painter;
    QRect m_inked;
};

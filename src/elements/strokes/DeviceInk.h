#pragma once

#include "foundation/records/PackedPixels.h"

#include <QImage>

#include <functional>
#include <memory>

class QPainter;
class QTransform;
class VisibleArea;

/// A finished stroke's ink for a screen whose pixels are finer than the page's. The stroke's own
/// picture has the page's size, which is what it stores; enlarged, it would blur. This one is drawn
/// from the points when it is first shown at a scale, on the device's pixel grid, and is dropped
/// whenever the stroke changes or is put out of sight.
class DeviceInk
{
public:
    /// The enlargement at which `painter` draws onto its device, or 0 when it is none, or turns
    /// or shears what it draws: then the stroke's own picture is the better one.
    static double enlargement(const QPainter& painter);
    /// The same for a painter whose device transform is `toDevice`.
    static double enlargement(const QTransform& toDevice);

    /// Draws the ink of the stroke whose rectangle is `rect`, making it with `draw` (in item
    /// coordinates) when there is none for this enlargement yet. False when `painter` doesn't
    /// enlarge, or the picture would be vast; then nothing was drawn.
    bool paint(QPainter& painter, const QRectF& rect, const VisibleArea& visible,
               const std::function<void(QPainter&)>& draw);

    void drop() const { m_drawn.reset(); }
    bool isEmpty() const { return !m_drawn; }

private:
    struct Drawn
    {
        /// The picture is kept in one of these, packed when it allows.
        PackedPixels packed;
        QImage image;
        QSize size;
        QPointF origin; ///< in item coordinates, where the picture's first pixel lies
        double scale = 0;
        QPointF phase;
    };

    // Every stroke has one, and few are ever shown on a finer screen: a pointer is all that the
    // others hold.
    mutable std::unique_ptr<Drawn> m_drawn;
};

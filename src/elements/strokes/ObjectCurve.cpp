/*
 * Turns the pen's way into evenly spaced stamps, and it is these, not the pen's own points, that
 * m_points holds. addPoint() lays as many stamps as fit between the last one and the pen, and
 * addStamp() renders each as it is added. The picture sets the pen width, which in turn sets the
 * stamp's side and the spacing.
 */
#include "elements/strokes/ObjectCurve.h"

#include <QPainter>

namespace {
constexpr int kMaxStampSide = 50;
constexpr int kStampGap = 10;

// One far point in a stored log would otherwise ask for millions.
constexpr int kMaxStamps = 10000;
} // namespace

ObjectCurve::ObjectCurve(QGraphicsItem* parent) : PictureCurve(ObjectType::ObjectCurve, parent)
{
    m_penWidth = 24;
}

void ObjectCurve::setPixmap(const StoredPicture& picture)
{
    PictureCurve::setPixmap(picture);
    // The width depends on the picture, so it is worked out again; the value passed is ignored.
    setPenWidth(m_penWidth);
}

void ObjectCurve::setPenWidth(double)
{
    PictureCurve::setPenWidth(std::min(m_picture.size().width(), kMaxStampSide));
}

void ObjectCurve::addPoint(const QPointF& point)
{
    if (m_points.isEmpty())
        addStamp(point);
    const int pitch = int(m_penWidth + kStampGap);
    while (m_points.size() < kMaxStamps) {
        QLineF way(m_points.last(), point);
        // For a pitch of 34 and a pen 100 away, stamps land at 34 and 68, and the remaining 32
        // wait for the next point. Written as a negation, the test also stops on a length that is
        // not a number.
        if (!(way.length() > pitch))
            break;
        way.setLength(pitch);
        addStamp(way.p2());
    }
}

void ObjectCurve::addStamp(const QPointF& point)
{
    // Has to come before the append, while the points still match the hit path.
    keepHitPath();
    m_points.append(point);
    render();
}

void ObjectCurve::drawWhole(QPainter& painter)
{
    drawSegments(painter, 0);
}

void ObjectCurve::drawSegments(QPainter& painter, int first)
{
    const QImage stamp = m_picture.image();
    const int side = int(m_penWidth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A later start skips the stamp at first, which is already drawn; a second copy would darken
    // its translucent parts.
    for (int i = first == 0 ? 0 : first + 1; i < m_points.size(); ++i) {
        const QPointF corner = m_points.at(i) - QPointF(m_penWidth, m_penWidth) / 2;
        painter.drawImage(QRect(int(corner.x()), int(corner.y()), side, side), stamp);
    }
}

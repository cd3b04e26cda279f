/*
 * Lays out a right-angled triangle, paints it and decides what a touch on it does. buildGeometry()
 * is the one place that sets the size, and it derives the body, the scales and the outline from
 * it. Placing, loading and stretching all go through it, so these parts stay in step. The angle
 * and the handles' places are computed from the body whenever they are asked for.
 */
#include "pages/tools/Triangles.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/ToolPaths.h"

#include <QPainter>
#include <QtMath>

namespace {
constexpr int kMinSide = 300;
/// Where the legs lie. The band that draws along one reaches as far to either side of it.
constexpr int kEdge = 20;
constexpr int kBandWidth = 2 * kEdge;
constexpr int kLine = kEdge - 2;
constexpr int kTicks = kEdge + 2;
/// The scales stop this far short of the acute corners.
constexpr int kBareTip = 80;

constexpr int kHandleRadius = 15;
constexpr int kAngleMarkRadius = 60;
constexpr int kCornerReach = kAngleMarkRadius + 8;
} // namespace

Triangles::Triangles() : Instrument(ToolType::Triangles)
{
    // The minimum has to be set first, since the next line builds from it.
    setMinimumSize(kMinSide, kMinSide);
    buildGeometry(minimumSize());
}

void Triangles::placeOn(const QSize& page)
{
    setPos(QPoint(page.width() / 3, page.height() / 3));
    buildGeometry(QSize(page.width() / 2, page.height() / 2));
}

void Triangles::save(RecordWriter& out) const
{
    BaseTool::save(out);
    out << rect() << pos();
}

void Triangles::load(RecordReader& in)
{
    BaseTool::load(in);
    // Only the size of the stored rectangle is used; the place comes from the position that
    // follows it.
    buildGeometry(in.read<QRectF>().size());
    setPos(in.read<QPointF>());
}

void Triangles::buildGeometry(const QSizeF& wanted)
{
    resize(wanted);
    // Reads size() back instead of using the wanted size, so the body follows what resize()
    // settled on. The margin lies only above and to the left, for the outer half of the bands: a
    // size of 300 by 300 gives a body of 280 by 280 at (20, 20).
    m_body.setRect(kEdge, kEdge, int(size().width()) - kEdge, int(size().height()) - kEdge);

    constexpr int kTopZero = kEdge + 12;
    // The scales are emptied first because this runs again at every step of a stretch.
    m_scales = {};
    m_scales.addScale({kTopZero, kTicks}, Qt::Horizontal, 0, m_body.width() - kBareTip,
                      {kTopZero - 4, 50});
    m_scales.addScale({kTicks, kEdge}, Qt::Vertical, Markings::kCentimetre,
                      m_body.height() - kBareTip, {43, kEdge + 4});

    QPainterPath outline = triangle();
    outline.addRect(kEdge, 0, m_body.width(), kBandWidth);
    outline.addRect(0, kEdge, kBandWidth, m_body.height());
    // The triangle and both bands overlap. With the default odd-even rule the places covered twice
    // would be holes in the outline.
    outline.setFillRule(Qt::WindingFill);
    setOutline(outline);
}

QPainterPath Triangles::triangle() const
{
    return polygonPath({m_body.topLeft(), m_body.topRight(), m_body.bottomLeft()});
}

double Triangles::topAngle() const
{
    // The line runs from the lower corner up to the top right one. The top leg is level, so the
    // line's angle to the horizontal equals the angle at that corner: 45 degrees when the legs are
    // equal.
    return QLineF(m_body.bottomLeft(), m_body.topRight()).angle();
}

QPointF Triangles::closeCentre() const
{
    // As near to the acute corner as the triangle is high enough for the handles.
    const int x = int(m_body.right() - kAngleMarkRadius / qTan(qDegreesToRadians(topAngle() / 2)));
    // With a body of 280 by 280 the right edge is 299 and the angle 45 degrees. 60 / tan(22.5°) is
    // about 144.9, so x is 154 and the centre comes to (159, 75).
    return QPointF(x - 10 + kHandleRadius, kEdge + 40 + kHandleRadius);
}

QPointF Triangles::rotateCentre() const
{
    return closeCentre() + QPointF(40, 0);
}

QList<QPointF> Triangles::handles() const
{
    return {closeCentre(), rotateCentre()};
}

BaseTool::Grab Triangles::hitTest(const QPointF& pos)
{
    // The order of these tests matters, as the areas overlap: handles come before corners, corners
    // before the bands, and what is left slides the tool.
    if (isNear(pos, closeCentre(), kHandleRadius))
        return closeGrab();
    if (isNear(pos, rotateCentre(), kHandleRadius))
        return turnGrab(m_body.topLeft());

    // The whole corner behind an angle mark pulls: the mark alone is too thin for a finger.
    if (pos.y() >= kEdge && isNear(pos, m_body.topRight(), kCornerReach))
        return {[this](const Step& step) { buildGeometry(size() + QSizeF(step.delta().x(), 0)); }};
    if (pos.x() >= kEdge && isNear(pos, m_body.bottomLeft(), kCornerReach))
        return {[this](const Step& step) { buildGeometry(size() + QSizeF(0, step.delta().y())); }};

    // The touch may be anywhere across the band, but the line starts at kLine, just outside the
    // leg: a touch at (200, 35) starts at (200, 18).
    if (pos.x() >= kEdge && pos.y() <= kBandWidth)
        return lineGrab(QPointF(pos.toPoint().x(), kLine), Qt::Horizontal);
    if (pos.x() <= kBandWidth)
        return lineGrab(QPointF(kLine, pos.toPoint().y()), Qt::Vertical);
    return slideGrab();
}

void Triangles::paintInstrument(QPainter& painter)
{
    paintBody(painter, triangle());
    m_scales.paint(painter);
    // Both arcs start on a leg and end on the slanted side. The second sweep is negative and so
    // runs clockwise: at 45 degrees it goes from 90 to 45.
    painter.drawPath(arcPath(m_body.topRight(), kAngleMarkRadius, 180, topAngle()));
    painter.drawPath(arcPath(m_body.bottomLeft(), kAngleMarkRadius, 90, topAngle() - 90));

    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(circlePath(closeCentre(), kHandleRadius));
    painter.drawPath(crossIcon(closeCentre(), 7));
    painter.drawPath(circlePath(rotateCentre(), kHandleRadius));
    painter.drawPath(turnIcon(rotateCentre(), 8));
}

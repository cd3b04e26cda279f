/*
 * Builds the compasses as paths from the item's height and the leg angle, and turns drags on their
 * parts into sliding, turning, opening or drawing. buildGeometry is the one place that computes
 * the parts, the tips and the outline, so whatever changes the size or m_legAngle has to call it
 * afterwards. hitTest maps the part under the pointer to a grab, and the grabs work from the tips
 * computed last.
 */
#include "pages/tools/Compasses.h"

#include "pages/tools/Markings.h"
#include "pages/tools/ToolPaths.h"

#include <QPainter>

namespace {
constexpr int kMinHeight = 350;
constexpr int kHingeY = 85;
/// The hinges lie this far to either side of the axis.
constexpr int kHingeX = 2;
constexpr int kCloseRadius = 15;
} // namespace

Compasses::Compasses() : Instrument(ToolType::Compasses)
{
    // Set before fitPage, whose request for a height of 0 then ends at 350, so the legs are 350 -
    // 85 = 265 long before a page is known.
    setMinimumHeight(kMinHeight);
    Compasses::fitPage({0, 0});
}

void Compasses::placeOn(const QSize& page)
{
    // Their record has a transform but no position.
    const QPoint place(page.width() / 3, page.height() / 3);
    setTransform(QTransform::fromTranslate(place.x(), place.y()));
}

void Compasses::fitPage(const QSize& page)
{
    resize(QSize(page.width() / 2, page.height() / 3));
    buildGeometry();
}

void Compasses::buildGeometry()
{
    const QPointF top(int(size().width() / 2), 0);
    m_knob = rectanglePath({-8, 0, 16, 40}).translated(top);
    m_head = polygonPath({{-35, 40}, {35, 40}, {35, 85}, {17, 107}, {-17, 107}, {-35, 85}})
                 .translated(top);
    m_closeCentre = top + QPointF(0, 60);

    // A leg is drawn closed, from where its tip then meets the axis, and swung about its hinge.
    const double length = size().height() - kHingeY;
    // Read from the last call to the first: the hinge goes to the origin, the leg turns there,
    // then the hinge goes to its place in the head. With 10 degrees the left leg swings left, and
    // the right one, given -10, swings right.
    const auto swing = [top, length](int hingeX, double angle) {
        return QTransform::fromTranslate(top.x() + hingeX, kHingeY)
            .rotate(angle)
            .translate(-hingeX, length);
    };
    const QTransform left = swing(-kHingeX, m_legAngle);
    const QTransform right = swing(kHingeX, -m_legAngle);

    m_needleLeg =
        left.map(polygonPath({{-20, -length}, {-2, -length}, {-2, 0}, {-10, -50}, {-20, -60}}));
    m_needleTip = left.map(QPointF(-2, 0));
    m_pencilLeg = right.map(polygonPath({{2, -length}, {20, -length}, {20, -70}, {2, -70}}));
    m_pencilHinge = top + QPointF(kHingeX, kHingeY);
    m_handle = right.map(polygonPath({{20, -115}, {48, -93}, {34, -65}, {20, -70}}));
    m_pencil = right.map(polygonPath(
        {{30, -132}, {57, -119}, {9, -22}, {-10, -10}, {-18, 0}, {-15, -12}, {-16, -33}}));
    m_pencilTip = right.map(QPointF(-18, 0));

    m_icons = right.map(linesPath({{17, -94, 34, -87},
                                   {17, -94, 22, -97},
                                   {17, -94, 19, -88},
                                   {34, -87, 30, -94},
                                   {34, -87, 27, -85}}));
    m_icons.addPath(circlePath(m_closeCentre, kCloseRadius));
    m_icons.addPath(crossIcon(m_closeCentre, 7));

    QPainterPath outline;
    for (const QPainterPath& part : {m_knob, m_head, m_needleLeg, m_pencilLeg, m_handle, m_pencil})
        outline.addPath(part);
    // The pencil lies across its leg; with the default odd-even fill their overlap would be a hole
    // for paint and pointer alike.
    outline.setFillRule(Qt::WindingFill);
    // The label's box counts even while it is hidden, and needs both tips, so this comes last.
    setOutline(outline, radiusLabelBox());
}

void Compasses::turnLegs(double angle)
{
    // Sweeps count clockwise, and a clockwise pull on the right leg closes it: at 10 degrees, a
    // sweep of -5 opens to 15.
    m_legAngle -= angle;
    buildGeometry();
}

QList<QPointF> Compasses::handles() const
{
    return {m_closeCentre, m_knob.boundingRect().center()};
}

BaseTool::Grab Compasses::hitTest(const QPointF& pos)
{
    // The order decides where parts overlap: the close button lies on the head, and the handle on
    // the pencil. A press on none of them gives an empty grab, which mouseMoveEvent ignores.
    if (m_knob.contains(pos))
        return turnGrab(m_needleTip);
    if (isNear(pos, m_closeCentre, kCloseRadius))
        return closeGrab();
    if (m_head.contains(pos) || m_needleLeg.contains(pos) || m_pencilLeg.contains(pos))
        return slideGrab();
    if (m_handle.contains(pos))
        return openGrab();
    if (m_pencil.contains(pos))
        return pencilGrab();
    return {};
}

BaseTool::Grab Compasses::openGrab()
{
    return {[this](const Step& step) {
        // Held right of and below the hinge, so that the legs neither cross nor fold upwards.
        const auto held = [this](const QPointF& pos) {
            return QPointF(std::max(pos.x(), m_pencilHinge.x() + 30),
                           std::max(pos.y(), m_pencilHinge.y()));
        };
        m_showsRadius = true;
        turnLegs(sweptAngle({held(step.pos), held(step.lastPos), {}}, m_pencilHinge));
    }};
}

BaseTool::Grab Compasses::pencilGrab()
{
    m_sweep = 0;
    return figureGrab([this](const Step& step) {
        const double angle = sweptAngle(step, m_needleTip);
        transformAbout(m_needleTip, QTransform().rotate(angle));
        m_sweep += angle;
        // The compasses have turned with the pencil, so the arc ends at its tip.
        const QLineF radius(m_needleTip, m_pencilTip);
        // QLineF's angles count anticlockwise, the sweep clockwise. With the tip at 0 degrees
        // after a sweep of 30, the arc starts at 30 and runs -30 back to the tip.
        return arcPath(m_needleTip, radius.length(), radius.angle() + m_sweep, -m_sweep);
    });
}

void Compasses::ungrabMouseEvent(QEvent* event)
{
    m_showsRadius = false;
    Instrument::ungrabMouseEvent(event);
}

QRectF Compasses::radiusLabelBox() const
{
    return QRectF(-14, -16, 32, 16).translated(QLineF(m_needleTip, m_pencilTip).center());
}

void Compasses::paintRadius(QPainter& painter) const
{
    // On a light ground, since black alone is lost on a dark page.
    const QLineF radius(m_needleTip, m_pencilTip);
    const QColor ground = QColor::fromRgba(kBodyColor);
    painter.strokePath(linesPath({radius}), QPen(ground, 3, Qt::SolidLine, Qt::FlatCap));
    painter.fillRect(radiusLabelBox(), ground);

    Markings markings;
    markings.addTick(radius.p1(), radius.p2());
    // The text's point lies 4 inside the left edge of radiusLabelBox and 3 above its bottom. The
    // length is cut, not rounded: 59.9 reads 59.
    markings.addText(radius.center() - QPointF(10, 3),
                     QString::number(int(radius.length() / Markings::kMillimetre)));
    markings.paint(painter);
}

void Compasses::paintInstrument(QPainter& painter)
{
    paintBody(painter, shape());
    painter.drawPath(m_icons);
    if (m_showsRadius)
        paintRadius(painter);
}

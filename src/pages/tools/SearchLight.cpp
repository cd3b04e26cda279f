/*
 * Paints a cover with an opening cut out of it, and turns drags and button presses into changes of
 * that opening. The state is the box m_opening and the shape m_shape; the band, the clip and the
 * hit test are worked out from these two each time. Every move and resize goes through
 * setOpening(), which also asks for the repaint.
 */
#include "pages/tools/SearchLight.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/tools/ToolPaths.h"

#include <QPainter>

namespace {
constexpr int kFirstRadius = 150;
constexpr int kMinOpening = 10;
constexpr int kBandWidth = 15;

/// Moves the end of the span on whose side of the middle the pointer was.
void pullSpan(double& low, double& high, double from, double delta)
{
    // The end that isn't pulled stays put and stops the other one kMinOpening short of it. With a
    // span of 100 to 400, a pointer at 390 and a delta of -350, high would become 50 and is held
    // at 110. A pointer exactly on the middle moves neither end.
    const double middle = (low + high) / 2;
    if (from > middle)
        high = std::max(high + delta, low + kMinOpening);
    else if (from < middle)
        low = std::min(low + delta, high - kMinOpening);
}
} // namespace

SearchLight::SearchLight() : CoverTool(ToolType::SearchLight)
{
    addButton(Button::Square, "square", ":/UI/editIcon/square.png");
    addButton(Button::Round, "round", ":/UI/editIcon/round.png");
}

void SearchLight::fitPage(const QSize& page)
{
    resize(page);
    setOpening(squareAround(QPoint(page.width() / 2, page.height() / 2), kFirstRadius));
}

void SearchLight::save(RecordWriter& out) const
{
    CoverTool::save(out);
    out << m_opening << ring() << m_shape;
}

void SearchLight::load(RecordReader& in)
{
    CoverTool::load(in);
    // The opening and its ring: a reopened spotlight starts in the middle again.
    in.read<QRectF>();
    in.read<QRectF>();
    in >> m_shape;
}

void SearchLight::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // The opening is clipped away first, so filling the larger ring shape below colours only the
    // band around it.
    painter->setClipPath(shape() - shapeIn(m_opening), Qt::IntersectClip);
    paintCover(*painter);
    painter->fillPath(shapeIn(ring()), Qt::green);
    painter->restore();
}

BaseTool::Grab SearchLight::hitTest(const QPointF& pos)
{
    const bool isOnBand = shapeIn(ring()).contains(pos) && !shapeIn(m_opening).contains(pos);
    // Whether the drag resizes or moves is settled once, by where it began, and holds even when
    // the pointer leaves the band.
    return {[this, isOnBand](const Step& step) {
                setOpening(isOnBand ? resizedOpening(step) : m_opening.translated(step.delta()));
            },
            [this, before = m_opening](const Step&) {
                // A grab that leaves the opening where it was reports no change.
                if (m_opening != before)
                    emit changed();
            }};
}

void SearchLight::clicked(Button id)
{
    if (id != Button::Round && id != Button::Square) {
        CoverTool::clicked(id);
        return;
    }
    m_shape = id == Button::Round ? Shape::Round : Shape::Square;
    update();
    emit changed();
}

QRectF SearchLight::ring() const
{
    return m_opening.adjusted(-kBandWidth, -kBandWidth, kBandWidth, kBandWidth);
}

QPainterPath SearchLight::shapeIn(const QRectF& box) const
{
    QPainterPath path;
    if (m_shape == Shape::Square)
        path.addRect(box);
    else if (m_shape == Shape::Round)
        path.addEllipse(box);
    return path;
}

QRectF SearchLight::resizedOpening(const Step& step) const
{
    QPointF low = m_opening.topLeft();
    QPointF high = m_opening.bottomRight();
    pullSpan(low.rx(), high.rx(), step.lastPos.x(), step.delta().x());
    pullSpan(low.ry(), high.ry(), step.lastPos.y(), step.delta().y());
    return {low, high};
}

void SearchLight::setOpening(const QRectF& opening)
{
    // Repaints both the old place and the new one. ring() reads m_opening, so the first call has
    // to come before the assignment.
    update(withPenMargin(ring()));
    m_opening = opening;
    update(withPenMargin(ring()));
}

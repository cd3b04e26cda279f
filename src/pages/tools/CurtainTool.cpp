/*
 * Draws a resizable cover with a grip for each of its four edges. placeGrips lays out all four at
 * once, and painting, hit testing and the list of handles start from that layout, so a grip is
 * grabbed where it is seen. A press on a grip yields a Grab whose steps call pull; a press
 * elsewhere is left to BaseTool.
 */
#include "pages/tools/CurtainTool.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

#include <QPainter>

namespace {
constexpr int kMinSide = 200;
constexpr int kGripLength = 82;
constexpr int kGripDepth = 47;

struct Grip
{
    Qt::Edge edge;
    const char* picture;
};

// placeGrips serves the grips in this order, so an earlier one gets its place first. Its result is
// matched to this table by index, so both need the same length.
constexpr Grip kGrips[] = {
    {Qt::LeftEdge, ":/UI/editIcon/curtain_left.png"},
    {Qt::RightEdge, ":/UI/editIcon/curtain_right.png"},
    {Qt::TopEdge, ":/UI/editIcon/curtain_top.png"},
    {Qt::BottomEdge, ":/UI/editIcon/curtain_bottom.png"},
};

bool isSide(Qt::Edge edge)
{
    return edge == Qt::LeftEdge || edge == Qt::RightEdge;
}
} // namespace

CurtainTool::CurtainTool() : CoverTool(ToolType::Curtain)
{
    setMinimumSize(kMinSide, kMinSide);
    resize(minimumSize());
}

void CurtainTool::save(RecordWriter& out) const
{
    // load reads in the same order: the cover's part, the rectangle, the position.
    CoverTool::save(out);
    out << rect() << pos();
}

void CurtainTool::load(RecordReader& in)
{
    CoverTool::load(in);
    resize(in.read<QRectF>().size());
    setPos(in.read<QPointF>());
}

void CurtainTool::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintCover(*painter);
    for (const Grip& grip : kGrips)
        painter->drawPixmap(gripRect(grip.edge).toRect(), QPixmap(grip.picture));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(color());
    painter->drawRect(rect());
    painter->restore();
}

BaseTool::Grab CurtainTool::hitTest(const QPointF& pos)
{
    for (const Grip& grip : kGrips) {
        if (gripRect(grip.edge).contains(pos))
            return {[this, edge = grip.edge](const Step& step) { pull(edge, step.delta()); }};
    }
    return BaseTool::hitTest(pos);
}

QRectF CurtainTool::middleOf(Qt::Edge edge) const
{
    const QSizeF whole = size();
    if (isSide(edge)) {
        // A height of 501 gives 419 / 2 = 209, not 209.5.
        const int top = int(whole.height() - kGripLength) / 2; // on a whole pixel
        return QRectF(edge == Qt::LeftEdge ? 0 : whole.width() - kGripDepth, top, kGripDepth,
                      kGripLength);
    }
    const int left = int(whole.width() - kGripLength) / 2;
    return QRectF(left, edge == Qt::TopEdge ? 0 : whole.height() - kGripDepth, kGripLength,
                  kGripDepth);
}

std::array<std::optional<QRectF>, 4> CurtainTool::placeGrips() const
{
    std::array<std::optional<QRectF>, 4> grips;
    QList<QRectF> taken{buttonRow()};
    for (size_t i = 0; i < grips.size(); ++i) {
        grips[i] = placeInReach(middleOf(kGrips[i].edge), rect(), taken);
        if (grips[i]) {
            // Rounded before it is stored, so that the picture, the hit area and the space kept
            // from later grips are the same rectangle.
            grips[i] = grips[i]->toRect();
            taken << *grips[i];
        }
    }
    return grips;
}

QRectF CurtainTool::gripRect(Qt::Edge edge) const
{
    const auto grips = placeGrips();
    for (size_t i = 0; i < grips.size(); ++i) {
        // A grip that found no place falls back to the middle of its edge, while handles reports
        // kNowhere for it.
        if (kGrips[i].edge == edge)
            return grips[i].value_or(middleOf(edge));
    }
    return middleOf(edge);
}

QList<QPointF> CurtainTool::handles() const
{
    QList<QPointF> centres = CoverTool::handles();
    for (const std::optional<QRectF>& grip : placeGrips())
        centres << (grip ? grip->center() : kNowhere);
    return centres;
}

void CurtainTool::pull(Qt::Edge edge, const QPointF& delta)
{
    const QSizeF step = isSide(edge) ? QSizeF(delta.x(), 0) : QSizeF(0, delta.y());
    if (edge == Qt::RightEdge || edge == Qt::BottomEdge) {
        resize(size() + step);
    } else {
        // At its least size the curtain slides on, so that the grip stays under the pointer.
        moveBy(step.width(), step.height());
        // A left edge pulled by -10 moves the item 10 to the left and widens it by 10, so the
        // right edge stays put.
        resize(size() - step);
    }
}

#include "pages/input/PenTool.h"

#include "elements/strokes/CurveObject.h"
#include "elements/strokes/PackedPoint.h"
#include "pages/PageScene.h"

bool PenTool::press(const Pointer& pointer)
{
    Writer& writer = m_writers[pointer.id];
    writer = {&m_pipeline.createStroke(), pointer.pos, m_page.settings().penWidth};
    if (m_page.toolMode() == ToolMode::TwoPens && pointer.pos.x() > m_page.width() / 2)
        writer.live->stroke->setColor(Qt::blue);
    addPoint(writer, pointer, false, true);
    return true;
}

void PenTool::move(const Pointer& pointer)
{
    if (!isWriting(pointer.id))
        return;
    Writer& writer = m_writers[pointer.id];
    adaptBrushToSpeed(writer, pointer);
    addPoint(writer, pointer, false, true);
}

void PenTool::release(const Pointer& pointer)
{
    if (!isWriting(pointer.id))
        return;
    Writer writer = m_writers.take(pointer.id);
    CurveObject& stroke = *writer.live->stroke;
    // A finger jitters as it lifts, so its last point is filtered too, unless it only tapped. The
    // last pen to lift has its point shown with the strokes as they join the page.
    addPoint(writer, pointer, pointer.isMouse() || stroke.points().size() == 1,
             !m_writers.isEmpty());
    stroke.finish();
    if (m_writers.isEmpty())
        finish();
}

void PenTool::finish()
{
    m_writers.clear();
    if (m_pipeline.commitPendingCommands())
        m_page.markChanged(PageChange::Drawn);
}

void PenTool::paint(QPainter& painter, const QRectF& exposed) const
{
    m_pipeline.buffer().paint(painter, exposed);
}

void PenTool::adaptBrushToSpeed(Writer& writer, const Pointer& pointer) const
{
    const int penWidth = m_page.settings().penWidth;
    const double fastStep = pointer.isMouse() ? 5 : 4;
    const int thinnest = std::max(pointer.isMouse() ? 0 : 1, penWidth / 2);
    if (QLineF(std::exchange(writer.lastPos, pointer.pos), pointer.pos).length() > fastStep)
        writer.brushWidth = std::max(writer.brushWidth - 1, thinnest);
    else
        writer.brushWidth = std::min(writer.brushWidth + 1, penWidth * 3 / 2);
}

void PenTool::addPoint(Writer& writer, const Pointer& pointer, bool last, bool showNow)
{
    QPointF point = pointer.pos;
    if (writer.live->stroke->hasWidthsInPoints()) {
        // A frame that measures the finger makes the brush as wide as the finger.
        const QSize contact(int(pointer.contact.width()), int(pointer.contact.height()));
        const QSize widths =
            contact.isEmpty() ? QSize(writer.brushWidth, writer.brushWidth) : contact;
        point = {packPoint(point, widths.width()).x(), packPoint(point, widths.height()).y()};
    }
    m_pipeline.addStrokePoint(*writer.live, point, last, showNow);
}

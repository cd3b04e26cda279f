/*
 * Erases under a rectangle that follows the pointer, from begin() through the moves to finish(),
 * which commits the gesture. Each position first deletes the strokes lying wholly inside, then
 * handles what is touched according to the mode. m_square is both the last position, from which
 * the next move is interpolated, and the area that is painted; it is null between gestures.
 */
#include "pages/input/EraserTool.h"

#include "pages/HitLookup.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/Gesture.h"

#include <QLineF>
#include <QPainter>

#include <cmath>

bool EraserTool::press(const Pointer& pointer)
{
    const ToolMode mode = m_page.toolMode();
    const double side = mode == ToolMode::LargePointEraser ? 80 : 40;
    begin(mode, {side, side});
    eraseAt(pointer.pos);
    return true;
}

void EraserTool::begin(ToolMode mode, const QSizeF& size)
{
    m_erasing = true;
    m_mode = mode;
    m_size = size;
}

void EraserTool::eraseTowards(const QPointF& point)
{
    // A quick swipe reports points further apart than the eraser is wide; the ink between them
    // is erased too, in steps of half the eraser.
    const QPointF from = m_square.isNull() ? point : m_square.center();
    const double step = std::min(m_size.width(), m_size.height()) / 2;
    // For a 40 by 40 eraser the step is 20, so a swipe of 90 gives 5 steps: four positions in
    // between, 18 apart, and the end point. An eraser without extent gets only the end point,
    // which also avoids dividing by zero.
    const int steps = step > 0 ? int(std::ceil(QLineF(from, point).length() / step)) : 0;
    for (int i = 1; i < steps; ++i)
        eraseAt(from + (point - from) * i / steps);
    eraseAt(point);
}

void EraserTool::eraseAt(const QPointF& point)
{
    // Moves that arrive with no eraser down end here.
    if (!m_erasing)
        return;
    const QRectF square(point - QPointF(m_size.width(), m_size.height()) / 2, m_size);
    // Sets m_square, which eraseEnclosedStrokes() reads.
    showSquare(square);
    eraseEnclosedStrokes();

    const ObjectList touched = m_page.selectedObjects(HitLookup(m_page).touching(square));
    if (m_mode == ToolMode::ObjectEraser)
        m_editor.deleteObjects(touched);
    else if (m_mode == ToolMode::PictureEraser)
        m_page.gesture().imageEraseObjects(touched, square, false);
    else
        m_page.gesture().pointEraseObjects(touched, square, false);
}

void EraserTool::eraseEnclosedStrokes()
{
    ObjectList enclosed;
    // The scene's query also returns items that merely overlap; the contains() test below narrows
    // them down.
    for (QGraphicsItem* item : m_page.items(m_square, Qt::IntersectsItemBoundingRect)) {
        BaseObject* object = m_page.objectOf(item);
        if (object && isCurveType(object->objectType()) && m_square.contains(object->sceneRect()))
            enclosed.append(object);
    }
    m_editor.deleteObjects(enclosed);
}

void EraserTool::finish()
{
    // A finish() after the release does nothing, so a gesture is committed once.
    if (!std::exchange(m_erasing, false))
        return;
    // Also clears the last position, so the next gesture doesn't erase a line from here.
    showSquare({});
    m_page.gesture().commit();
}

void EraserTool::showSquare(const QRectF& square)
{
    // Repaints the old place and the new one. The pen is 2 wide and reaches 1 beyond the
    // rectangle, which the margin covers.
    for (const QRectF& changed : {std::exchange(m_square, square), square}) {
        if (!changed.isNull())
            m_page.update(changed.adjusted(-2, -2, 2, 2));
    }
}

void EraserTool::paint(QPainter& painter, const QRectF&) const
{
    if (m_square.isNull())
        return;
    painter.setPen(QPen(Qt::red, 2, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawRect(m_square);
}

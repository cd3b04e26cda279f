/*
 * Spans a rectangle from the press to the pointer and selects by it on release, computed afresh
 * and not taken from the band on screen. finish() alone removes the band and selects nothing.
 */
#include "pages/input/SelectTool.h"

#include "pages/HitLookup.h"
#include "pages/PageScene.h"

#include <QPainter>

bool SelectTool::press(const Pointer& pointer)
{
    if (!HitLookup(m_page).at(pointer.pos).isEmpty())
        return false;
    m_page.clearSelection();
    m_page.setFocusItem(nullptr);
    m_pressPoint = pointer.pos;
    updateRubberBand(QRectF(pointer.pos, QSizeF(5, 5)));
    return true;
}

void SelectTool::move(const Pointer& pointer)
{
    updateRubberBand(QRectF(m_pressPoint, pointer.pos).normalized());
}

void SelectTool::release(const Pointer& pointer)
{
    finish();
    QPainterPath area;
    area.addRect(QRectF(m_pressPoint, pointer.pos).normalized());
    m_page.selectHitBy(area);
    emit selectionMade();
}

void SelectTool::updateRubberBand(const std::optional<QRectF>& band)
{
    // Its edges alone, or a large band would repaint every object inside it at each step.
    for (const auto& changed : {std::exchange(m_band, band), band}) {
        // Either can be missing: the old band when a drag begins, the new one when it ends.
        if (!changed)
            continue;
        const QPolygonF corners(*changed);
        // A rectangle's polygon is closed, its fifth point equal to the first, so i + 1 stays
        // valid. The margin gives an edge, which has no thickness, an area to repaint.
        for (int i = 0; i < 4; ++i)
            m_page.update(QRectF(corners[i], corners[i + 1]).normalized().adjusted(-1, -1, 1, 1));
    }
}

void SelectTool::paint(QPainter& painter, const QRectF&) const
{
    if (!m_band)
        return;
    painter.setPen(QPen(Qt::red, 1, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(*m_band);
}

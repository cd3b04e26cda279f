/*
 * Gathers ticks and text outlines, which paint then draws together in the colour of the painter's
 * pen.
 */
#include "pages/tools/Markings.h"

#include <QPainter>

void Markings::addTick(const QPointF& from, const QPointF& to)
{
    m_ticks.append({from, to});
}

void Markings::addText(const QPointF& baseline, const QString& text)
{
    // 9 points at 96 dpi. In pixels, since the numbers must fit between the ticks on any screen.
    QFont font("Tahoma");
    font.setPixelSize(12);
    m_text.addText(baseline, font, text);
}

void Markings::addScale(const QPointF& zero, Qt::Orientation edge, int first, int last,
                        const QPointF& label)
{
    const QPointF along = edge == Qt::Horizontal ? QPointF(1, 0) : QPointF(0, 1);
    const QPointF across = along.transposed();
    // `first` has to be a multiple of kMillimetre: from 2 the steps would run 38, 42 and miss each
    // whole centimetre.
    for (int offset = first; offset <= last; offset += kMillimetre) {
        const bool isWhole = offset % kCentimetre == 0;
        // Offset 40 gets a tick of 16, offset 20 one of 12 and offset 4 one of 8.
        const int length = isWhole ? 16 : offset % (kCentimetre / 2) == 0 ? 12 : 8;
        const QPointF foot = zero + along * offset;
        addTick(foot, foot + across * length);
        if (isWhole)
            addText(label + along * offset, QString::number(offset / kCentimetre));
    }
}

void Markings::paint(QPainter& painter) const
{
    painter.drawLines(m_ticks);
    painter.fillPath(m_text, painter.pen().color());
}

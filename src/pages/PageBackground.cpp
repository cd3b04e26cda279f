/*
 * Holds the look of a page's background and paints it in layers, each over the last: surroundings,
 * colour, picture, grid and divider. The setters only store values and emit signals; painting
 * reads the fields afresh.
 */
#include "pages/PageBackground.h"

#include <QPainter>

// The picture's setter emits both signals, once, when both fields are already set.
void PageBackground::setBackgroundColor(const QColor& color)
{
    m_color = color;
    setBackgroundImage({});
}

void PageBackground::setBackgroundImage(const StoredPicture& image)
{
    m_image = image;
    emit lookChanged();
    emit contentChanged();
}

// For a picture of 400 by 300 on a page of 1000 by 600, Stretch fills the page, Centre gives 400
// by 300 at (300, 150), and Fit gives 800 by 600 at (100, 0).
QRect PageBackground::imageRect(const QSizeF& page) const
{
    const auto centred = [&page](const QSizeF& size) {
        const int width = int(size.width());
        const int height = int(size.height());
        return QRect(int((page.width() - width) / 2), int((page.height() - height) / 2), width,
                     height);
    };
    const QSizeF natural = m_image.size();
    switch (m_mode) {
    case BackgroundMode::Stretch:
        return centred(page);
    case BackgroundMode::Centre:
        return centred(natural.boundedTo(page));
    case BackgroundMode::Fit:
        return centred(natural.scaled(page, Qt::KeepAspectRatio));
    }
    return {};
}

void PageBackground::paintGrid(QPainter& painter, const QSize& page) const
{
    // At least 1, or a width of 0.5 would become a step of 0 and the loop would never end.
    const int across = std::max(1, int(m_gridWidth));
    const int down = std::max(1, int(m_gridHeight));
    for (int x = 0; x < page.width(); x += across)
        painter.drawLine(x, 0, x, page.height());
    for (int y = 0; y < page.height(); y += down)
        painter.drawLine(0, y, page.width(), y);
}

void PageBackground::paint(QPainter& painter, const QRectF& page, const QRectF& content) const
{
    painter.save();
    painter.fillRect(content, QColor(200, 200, 200, m_color.alpha()));
    painter.fillRect(page, m_color);
    if (const QRect target = m_image.isNull() ? QRect() : imageRect(page.size());
        !target.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image.image());
    }

    const QSize size = page.size().toSize();
    painter.setPen(m_gridPen);
    if (m_gridVisible)
        paintGrid(painter, size);
    if (m_dividerVisible)
        painter.drawLine(size.width() / 2, 0, size.width() / 2, size.height());
    painter.restore();
}

/*
 * Makes icons, either the desktop's own for a file or a painted swatch of colour.
 */
#include "foundation/Icons.h"

#include <QFileIconProvider>
#include <QPainter>

QIcon fileIcon(const QString& path)
{
    return QFileIconProvider().icon(QFileInfo(path));
}

QIcon colorIcon(const QColor& color, int width, int height)
{
    QPixmap swatch(width, height);
    swatch.fill(color);
    // The outline reaches one pixel past the size given, hence the minus one.
    QPainter(&swatch).drawRect(0, 0, width - 1, height - 1);
    return swatch;
}

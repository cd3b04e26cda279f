#pragma once

#include "foundation/records/StoredPicture.h"

#include <QObject>
#include <QPen>

/// How a page's picture is laid out.
enum class BackgroundMode { Stretch = 0, Centre = 1, Fit = 2 };

/// What lies under a page's objects: a colour, a picture and a grid. The grid is not saved.
class PageBackground : public QObject
{
    Q_OBJECT

public:
    QColor backgroundColor() const { return m_color; }
    /// Also drops the picture.
    void setBackgroundColor(const QColor& color);

    const StoredPicture& backgroundImage() const { return m_image; }
    void setBackgroundImage(const StoredPicture& image);

    BackgroundMode backgroundMode() const { return m_mode; }
    void setBackgroundMode(BackgroundMode mode) { change(m_mode, mode); }

    QPen gridPen() const { return m_gridPen; }
    double gridWidth() const { return m_gridWidth; }
    double gridHeight() const { return m_gridHeight; }
    bool isGridVisible() const { return m_gridVisible; }
    void setGridPen(const QPen& pen) { change(m_gridPen, pen); }
    void setGridWidth(double width) { change(m_gridWidth, width); }
    void setGridHeight(double height) { change(m_gridHeight, height); }
    void setGridVisible(bool visible) { change(m_gridVisible, visible); }

    /// The line down the middle that gives two writers a half each.
    void setDividerVisible(bool visible) { change(m_dividerVisible, visible); }

    /// Only a colour, which costs nothing to paint again.
    bool isPlain() const { return m_image.isNull() && !m_gridVisible && !m_dividerVisible; }

    /// `content` holds the page and whatever lies beside it.
    void paint(QPainter& painter, const QRectF& page, const QRectF& content) const;

signals:
    void lookChanged();
    /// The colour or the picture changed.
    void contentChanged();

private:
    template <typename T>
    void change(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            emit lookChanged();
    }

    QRect imageRect(const QSizeF& page) const;
    void paintGrid(QPainter& painter, const QSize& page) const;

    QColor m_color = Qt::white;
    StoredPicture m_image;
    BackgroundMode m_mode = BackgroundMode::Stretch;
    QPen m_gridPen{QColor(200, 200, 200)};
    double m_gridWidth = 50;
    double m_gridHeight = 50;
    bool m_gridVisible = false;
    bool m_dividerVisible = false;
};

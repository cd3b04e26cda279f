#pragma once

#include "media/DesktopWindow.h"

/// A magnifying glass over a still picture of the screen. A drag on its green frame resizes the
/// lens, and a drag anywhere else moves it.
class Magnifier : public DesktopWindow
{
    Q_OBJECT

public:
    explicit Magnifier(QWidget* parent = nullptr);

    QRect lens() const { return m_lens; }

signals:
    /// Asks the owner to close the window.
    void magnifierClose();

protected:
    void actionClicked(QAction* action) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Drag { None, Left, Top, Right, Bottom, Move };

    QRect frame() const;
    Drag dragAt(QPoint point) const;
    void zoom(double ratioChange);
    void placeToolbar();

    QRect m_lens;
    QPoint m_lastPoint;
    Drag m_drag = Drag::None;
    double m_ratio = 1; ///< the size of what is shown over the size of the lens
};

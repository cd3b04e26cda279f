#pragma once

#include "media/DesktopWindow.h"

#include <QPainterPath>

/// Cuts a rectangle, a free-hand outline or everything out of a still picture of the screen, and
/// then closes.
class Capturer : public DesktopWindow
{
    Q_OBJECT

public:
    explicit Capturer(QWidget* parent = nullptr);

signals:
    /// `rect` is where the picture was on the screen. An empty capture is not announced.
    void insertImage(const QPixmap& pix, const QRectF& rect);

protected:
    void actionClicked(QAction* action) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class State { Idle, DraggingToolbar, Selecting };

    void handOverSelection();

    State m_state = State::Idle;
    bool m_freeHand = false;
    QPoint m_pressPoint;      ///< on the screen, or in the tool bar while that is dragged
    QPainterPath m_selection; ///< on the screen
};

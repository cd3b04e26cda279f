#pragma once

#include <QWidget>

class QDockWidget;

/// The dock's title bar: a grip, a mark that makes the dock wide or narrow, and one that hides it.
class DockTitleBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNarrowWidth = 260;

    explicit DockTitleBar(QDockWidget& dock);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return {kNarrowWidth, 28}; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void paintEvent(QPaintEvent* event) override;

private:
    QRect closeZone() const { return {width() - 30, 0, 30, height()}; }
    QRect widthZone() const { return {width() - 50, 0, 20, height()}; }
    void toggleWidth();

    QDockWidget& m_dock;
};

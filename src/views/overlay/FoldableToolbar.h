#pragma once

#include "foundation/ActionId.h"

#include <QWidget>

class QLabel;
class ToolbarEx;

/// The small tool bar of the overlay and the split screen. It is dragged by its logo, and a click
/// on the logo folds it away.
class FoldableToolbar : public QWidget
{
    Q_OBJECT

public:
    enum class Buttons { Drawing, DrawingAndSlides };

    FoldableToolbar(Buttons buttons, QWidget* parent);

    bool isFolded() const;

signals:
    void actionClicked(ActionId id);
    void iconClicked(bool folded);
    void geometryChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent*) override { emit geometryChanged(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void setFolded(bool folded);
    void moveWithinParent(const QPoint& pos);

    QLabel* m_logo;
    ToolbarEx* m_row;
    int m_expandedWidth;
    QPoint m_grip;
    QPoint m_pressInParent;
};

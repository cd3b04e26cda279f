#pragma once

#include <QDialog>

#include <optional>

/// The base of the small dialogs: a rounded panel in place of the window frame, dragged by its
/// title band. The close picture accepts the dialog.
class BaseDialog : public QDialog
{
public:
    /// A subclass lays its content out below this.
    static constexpr int kTitleHeight = 35;

    explicit BaseDialog(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPoint> m_grabbedPoint;
};

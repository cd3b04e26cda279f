#pragma once

#include <QListWidget>

/// A list that reports each press together with its current item.
class DropListWidget : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    /// Not emitted while there is no current item.
    void mousePress(DropListWidget* widget, QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

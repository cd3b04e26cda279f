#pragma once

#include <QListWidget>

/// A list whose items are dragged as the path in their user role, and which reports each press.
class ListWidgetEx : public QListWidget
{
    Q_OBJECT

public:
    /// The drag format: a record of one QString.
    static constexpr char kMimeType[] = "reslib";

    using QListWidget::QListWidget;

signals:
    /// In viewport coordinates.
    void mousePress(QPointF pt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
};

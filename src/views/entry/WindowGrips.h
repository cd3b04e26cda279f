#pragma once

#include <QObject>
#include <QRect>

class QWidget;

/// Lets a frameless window be moved by its title bar, and resized by a band along its left, right
/// and bottom edges.
class WindowGrips : public QObject
{
    Q_OBJECT

public:
    WindowGrips(QWidget& window, QWidget& titleBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges edgesAt(const QPoint& point) const;
    void drag(const QPoint& distance);

    QWidget& m_window;
    Qt::Edges m_heldEdges;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
};

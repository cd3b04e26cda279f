#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

/// A push button inside a graphics item. Its owner sets the picture and the position, and decides
/// what the id means.
class GraphicsButton : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    /// The name is shown as the tool tip.
    GraphicsButton(const QString& name, int bnID, QGraphicsItem* parent = nullptr);

    int id() const { return m_bnID; }
    QString name() const { return m_name; }

    /// Leaves the painter as it found it, as everything on the board does.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked(int bnID);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void showName() const;

    int m_bnID;
    QPointF m_pressPoint;
    QString m_name;
};

#pragma once

#include <QGraphicsWebView>

/// The web engine inside an object. Selecting it selects the object.
class GraphicsWebView : public QGraphicsWebView
{
    Q_OBJECT

public:
    explicit GraphicsWebView(QGraphicsItem* parent);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
};

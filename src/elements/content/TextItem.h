#pragma once

#include <QGraphicsTextItem>

/// The item that lays out and draws a text object's text. Unlike Qt's own, it leaves the painter
/// as it found it, as everything on the board does.
class TextItem : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

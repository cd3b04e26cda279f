#pragma once

#include "platform/WebItem.h"

#include <QGraphicsWebView>

/// The web engine inside an object. Selecting it selects the object.
class GraphicsWebView : public QGraphicsWebView, public platform::WebItem
{
    Q_OBJECT

public:
    explicit GraphicsWebView(QGraphicsItem* parent);

    QGraphicsWidget* widget() override { return this; }
    QString title() const override { return QGraphicsWebView::title(); }
    void load(const QUrl& address) override { QGraphicsWebView::load(address); }
    void setHtml(const QString& html, const QUrl& base) override;
    void trigger(Action action) override;
    void runScript(const QString& script) override;
    void enableDeveloperExtras() override;
    void delegateLinks(std::function<void(const QUrl&)> clicked) override;

    /// Leaves the painter as it found it, as everything on the board does.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    /// On screen: through a picture of the exposed part, which the engine paints first.
    void paintThroughPicture(QPainter& painter, const QStyleOptionGraphicsItem& option,
                             QWidget* widget);
};

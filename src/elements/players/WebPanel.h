#pragma once

#include "elements/players/PlayerPanel.h"
#include "platform/WebItem.h"

/// A panel with its bar on top and a web view below. It shows a poster while it has no view.
class WebPanel : public PlayerPanel
{
    Q_OBJECT

public:
    /// Null until something is shown, and when the web engine is missing.
    platform::WebItem* webView() const { return m_webView; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    struct Layout
    {
        int barHeight;
        int buttonTop;
        int buttonPitch;
        int bottomMargin;
    };

    WebPanel(ObjectType type, const Layout& layout, QGraphicsItem* parent);

    /// Takes the place of the view that there was. Null when the web engine is missing.
    platform::WebItem* openView();
    /// Ends whatever the view shows, plays and runs.
    void closeView();

    void layOut() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool isOnView(const QPointF& point) const;

    Layout m_layout;
    platform::WebItem* m_webView = nullptr;
};

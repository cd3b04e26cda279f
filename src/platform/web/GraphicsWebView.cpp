#include "platform/web/GraphicsWebView.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWebFrame>

GraphicsWebView::GraphicsWebView(QGraphicsItem* parent) : QGraphicsWebView(parent)
{
    setFlag(ItemIsSelectable);
    setFlag(ItemIsFocusable);
    // Fingers and drops are the board's.
    setAcceptTouchEvents(false);
    setAcceptDrops(false);

    constexpr std::pair<QWebSettings::WebAttribute, bool> kSettings[] = {
        {QWebSettings::JavascriptEnabled, true},
        {QWebSettings::PluginsEnabled, true},
        {QWebSettings::JavascriptCanOpenWindows, true},
        // A local page still shows the pictures beside it, but its scripts can't read them.
        {QWebSettings::LocalContentCanAccessFileUrls, false},
        // The page is also painted into thumbnails and exports, and the viewport may be replaced.
        {QWebSettings::AcceleratedCompositingEnabled, false},
    };
    for (const auto& [attribute, on] : kSettings)
        settings()->setAttribute(attribute, on);

    // Whatever the skin, a page that names no colours is black on white.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::white);
    page()->setPalette(colors);
}

void GraphicsWebView::setHtml(const QString& html, const QUrl& base)
{
    QGraphicsWebView::setHtml(html, base);
}

void GraphicsWebView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                            QWidget* widget)
{
    // The engine draws through a state of its own, which it needn't leave as it found it.
    painter->save();
    if (painter->device()->devType() == QInternal::Widget)
        paintThroughPicture(*painter, *option, widget);
    else
        QGraphicsWebView::paint(painter, option, widget);
    painter->restore();
}

void GraphicsWebView::paintThroughPicture(QPainter& painter, const QStyleOptionGraphicsItem& option,
                                          QWidget* widget)
{
    // The engine draws a page's scroll bars through the application's style, as parts of the widget
    // that it paints on. The skins give the board's view a gradient, which turned them black; drawn
    // into a picture, they keep their own look.
    const QTransform toWidget = painter.worldTransform();
    const QRect target = toWidget.mapRect(option.exposedRect).toAlignedRect();
    if (target.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage picture(target.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter own(&picture);
        own.setRenderHints(painter.renderHints());
        own.setWorldTransform(toWidget * QTransform::fromTranslate(-target.left(), -target.top()));
        QGraphicsWebView::paint(&own, &option, widget);
    }
    painter.setWorldTransform({});
    painter.drawImage(target.topLeft(), picture);
}

void GraphicsWebView::trigger(Action action)
{
    constexpr QWebPage::WebAction kActions[] = {QWebPage::Reload, QWebPage::Back,
                                                QWebPage::Forward};
    triggerPageAction(kActions[int(action)]);
}

void GraphicsWebView::runScript(const QString& script)
{
    page()->mainFrame()->evaluateJavaScript(script);
}

void GraphicsWebView::enableDeveloperExtras()
{
    settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
}

void GraphicsWebView::delegateLinks(std::function<void(const QUrl&)> clicked)
{
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(page(), &QWebPage::linkClicked, this, std::move(clicked));
}

QVariant GraphicsWebView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged && parentItem())
        parentItem()->setSelected(value.toBool());
    return QGraphicsWebView::itemChange(change, value);
}

void GraphicsWebView::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // The right button asks the board for its menu, here as on any object; the engine's own menu
    // would take the release and offer the page's commands in place of the object's.
    event->ignore();
}

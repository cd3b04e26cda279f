/*
 * Gives the program its web engine as one shared object behind the platform interface: it makes
 * web views for a scene or a widget parent, and draws a piece of HTML into an image.
 */
#include "platform/WebEngine.h"
#include "platform/web/GraphicsWebView.h"
#include "platform/web/WidgetWebView.h"

#include <QPainter>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

namespace {

class Engine : public platform::WebEngine
{
public:
    platform::WebItem* createItem(QGraphicsItem* parent) override
    {
        return new GraphicsWebView(parent);
    }

    platform::WebWidget* createWidget(QWidget* parent) override
    {
        return new WidgetWebView(parent);
    }

    QImage renderFirstBox(const QString& html, const QSize& viewport, int scale) override
    {
        // The page is never shown. With scripts and image loading off, the result depends on the
        // markup and its styles alone.
        QWebPage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        page.setPalette(palette);
        page.setViewportSize(viewport);

        QWebFrame* frame = page.mainFrame();
        frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
        frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
        frame->setHtml(html);
        // Clipped to the viewport. Without a div, or with one wholly outside, the box is empty and
        // the caller gets a null image.
        const QRect box = frame->findFirstElement("div").geometry() & QRect({}, viewport);
        if (box.isEmpty())
            return {};

        QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling comes first, so that the shift counts in page units: a box of 200 by 50 at scale
        // 2 fills an image of 400 by 100 from its corner.
        painter.scale(scale, scale);
        painter.translate(-box.topLeft());
        frame->render(&painter, QWebFrame::ContentsLayer, box);
        return image;
    }
};

} // namespace

platform::WebEngine* tabuloWebEngine()
{
    static Engine engine;
    return &engine;
}

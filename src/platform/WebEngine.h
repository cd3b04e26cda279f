#pragma once

#include "platform/WebItem.h"
#include "platform/WebWidget.h"

#include <QImage>

class QGraphicsItem;

namespace platform {

/// The web engine, which lives in a module of its own: it is too heavy to be loaded at start-up,
/// and most lessons never show a page.
class WebEngine
{
public:
    virtual WebItem* createItem(QGraphicsItem* parent) = 0;
    virtual WebWidget* createWidget(QWidget* parent) = 0;
    /// Lays out the page, without scripts or pictures, in a viewport of that size on a transparent
    /// ground, and paints the box of its first `div`, clipped to the viewport, at `scale` pixels
    /// to one. Null when the box is empty.
    virtual QImage renderFirstBox(const QString& html, const QSize& viewport, int scale) = 0;

protected:
    ~WebEngine() = default;
};

/// The engine, loaded by the first call. Null when its module can't be loaded; whatever would
/// have shown a page then shows nothing.
WebEngine* webEngine();

} // namespace platform

/// What the web module exports: the one engine, which lives as long as the program.
extern "C" Q_DECL_EXPORT platform::WebEngine* tabuloWebEngine();

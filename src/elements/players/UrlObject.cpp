/*
 * Shows a web address in a live view while the item is in a scene. Setting an address, loading a
 * record and changing scenes all lead to showAddress(), which opens a new view or closes the old
 * one. Links followed in the view come back to linkClicked(), which stores them as the new
 * address.
 */
#include "elements/players/UrlObject.h"

#include "foundation/UiText.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

namespace {
struct WebButton
{
    int textId;
    const char* text;
    const char* picture;
    platform::WebItem::Action action;
};

constexpr WebButton kButtons[] = {
    {640, "Reload", ":/UI/Icon/web_refresh.png", platform::WebItem::Action::Reload},
    {565, "Back", ":/UI/Icon/web_back.png", platform::WebItem::Action::Back},
    {566, "Forward", ":/UI/Icon/web_forward.png", platform::WebItem::Action::Forward},
};
} // namespace

UrlObject::UrlObject(QGraphicsItem* parent)
    : WebPanel(ObjectType::Url,
               {/*barHeight*/ 28, /*buttonTop*/ 3, /*buttonPitch*/ 26, /*bottomMargin*/ 0}, parent)
{
    for (const WebButton& button : kButtons) {
        // The reference stays valid because kButtons is static. The view is looked up at each
        // click, since showAddress() replaces it.
        m_buttons.add(uiText(button.textId, button.text), button.picture, [this, &button] {
            if (webView())
                webView()->trigger(button.action);
        });
    }
}

void UrlObject::setUrl(const QString& address)
{
    m_address = address;
    showAddress();
}

void UrlObject::showAddress()
{
    if (!scene())
        return closeView();
    platform::WebItem* view = openView();
    if (!view)
        return;
    view->delegateLinks([this](const QUrl& url) { linkClicked(url); });
    view->load(QUrl::fromUserInput(m_address));
}

void UrlObject::linkClicked(const QUrl& url)
{
    changeContent([&] { m_address = url.toString(); });
    // Loads into the open view; showAddress() would replace it with a new one.
    if (webView())
        webView()->load(url);
}

void UrlObject::save(RecordWriter& out) const
{
    WebPanel::save(out);
    out << m_address;
}

void UrlObject::load(RecordReader& in)
{
    WebPanel::load(in);
    setUrl(in.read<QString>());
}

QVariant UrlObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Also sent when the item leaves a scene; scene() is null then, and the view is closed.
    if (change == ItemSceneHasChanged)
        showAddress();
    return WebPanel::itemChange(change, value);
}

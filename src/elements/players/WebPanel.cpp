#include "elements/players/WebPanel.h"

#include "platform/WebEngine.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsWidget>

namespace {
constexpr double kButtonRoom = 100;
// The engine keeps pictures of its own size, and a record may name any.
constexpr QSizeF kMaxViewSize(8192, 8192);
} // namespace

WebPanel::WebPanel(ObjectType type, const Layout& layout, QGraphicsItem* parent)
    : PlayerPanel(type, parent), m_layout(layout)
{
}

platform::WebItem* WebPanel::openView()
{
    closeView();
    platform::WebEngine* engine = platform::webEngine();
    if (!engine)
        return nullptr;
    m_webView = engine->createItem(this);
    QGraphicsWidget* view = m_webView->widget();
    view->setFlag(ItemStacksBehindParent); // the handles are drawn over it
    view->setMaximumSize(kMaxViewSize);
    layOut();
    return m_webView;
}

void WebPanel::closeView()
{
    update();
    if (!m_webView)
        return;
    const bool selected = isSelected();
    m_webView->widget()->hide();
    setSelected(selected); // a selected view takes the selection with it
    // Later, since one of its scripts may be waiting in a dialog.
    std::exchange(m_webView, nullptr)->widget()->deleteLater();
}

void WebPanel::layOut()
{
    m_buttons.place({m_rect.right() - kButtonRoom, m_rect.top() + m_layout.buttonTop},
                    m_layout.buttonPitch);
    if (m_webView)
        m_webView->widget()->setGeometry(
            m_rect.adjusted(0, m_layout.barHeight, 0, -m_layout.bottomMargin));
}

bool WebPanel::isOnView(const QPointF& point) const
{
    const HandleCode code = hitHandle(point);
    const bool onHandle = isSelected() && code != HandleCode::Body && code != HandleCode::None;
    return !onHandle && m_webView && m_webView->widget()->geometry().contains(point);
}

void WebPanel::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (isOnView(event->pos()))
        event->ignore(); // it goes on to the view, which lies behind
    else
        PlayerPanel::mousePressEvent(event);
}

void WebPanel::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (isOnView(event->pos()))
        event->ignore();
    else
        PlayerPanel::mouseDoubleClickEvent(event);
}

void WebPanel::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (!m_webView)
        paintPoster(*painter, ":/UI/editIcon/flash_page.png");
    paintBar(*painter, m_rect.top(), m_layout.barHeight);
    PlayerPanel::paint(painter, option, widget);
}

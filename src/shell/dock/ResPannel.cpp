/*
 * Puts a row of tabs above a stack of panels and shows one panel at a time. The ActionId ties the
 * parts together: kTabs gives it a caption and an icon, actionClicked reads it back from the
 * action, and showPanel looks up the panel under it, making it on first use. A change of language
 * travels through languageChanged to the panels that were made with translated().
 */
#include "shell/dock/ResPannel.h"

#include "foundation/UiText.h"
#include "foundation/widgets/ToolbarEx.h"
#include "shell/dock/AttributeLib.h"
#include "shell/dock/DockTitleBar.h"
#include "shell/dock/ResourcesLib.h"
#include "shell/dock/WebLib.h"
#include "views/GraphicsView.h"
#include "views/thumbnails/PageList.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QToolTip>

namespace {
struct Tab
{
    ActionId id;
    const char* caption;
    const char* icon;
};

// The tabs appear in this order. An id without its own case in createPanel gets a page list.
constexpr Tab kTabs[] = {
    {ActionId::PageListTab, "Page List", ":/UI/Icon/pageList.png"},
    {ActionId::AttributeTab, "Page Attribute", ":/UI/Icon/attributeLib.png"},
    {ActionId::ResourcesTab, "Resources Library", ":/UI/Icon/resourcesLib.png"},
    {ActionId::WebTab, "Web Resources", ":/UI/Icon/webLib.png"},
};
} // namespace

ResPannel::ResPannel(GraphicsView& view, QWidget* parent)
    : QDockWidget(parent), m_view(view), m_tabBar(new ToolbarEx(this)),
      m_stack(new QStackedWidget(this))
{
    setTitleBarWidget(new DockTitleBar(*this));
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_tabBar->setIconSize({42, 32});
    // The group is exclusive: checking one tab unchecks the one before.
    auto* tabs = new QActionGroup(this);
    for (const Tab& tab : kTabs) {
        QAction* action = m_tabBar->addAction(QIcon(tab.icon), tab.caption, tab.id);
        tabs->addAction(action)->setCheckable(true);
    }
    connect(m_tabBar, &QToolBar::actionTriggered, this, &ResPannel::actionClicked);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_stack);
    setWidget(content);

    // Has to follow the loop above, since showPanel uses the tab's action at once.
    showPanel(ActionId::PageListTab);
    retranslate();
}

void ResPannel::retranslate()
{
    setWindowTitle(uiText(ActionId::ToggleDock, "Resources library"));
    m_tabBar->retranslate();
    emit languageChanged();
}

void ResPannel::paintEvent(QPaintEvent* event)
{
    constexpr int kCornerRadius = 5;
    QDockWidget::paintEvent(event);
    if (!isFloating())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette().window());
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
}

// Connected to actionTriggered, which setChecked in showPanel doesn't emit, so showing a panel
// never leads back here.
void ResPannel::actionClicked(QAction* action)
{
    // A finger never hovers, so this is how it learns the tab's name.
    QToolTip::showText(QCursor::pos(), action->toolTip(), m_tabBar);
    showPanel(ToolbarEx::idOf(action));
}

void ResPannel::showPanel(ActionId tab)
{
    // A reference into the map: the lookup inserts a null entry for a new tab, and the assignment
    // below fills that same entry.
    QWidget*& panel = m_panels[tab];
    if (!panel) {
        panel = createPanel(tab);
        m_stack->addWidget(panel);
    }
    m_stack->setCurrentWidget(panel);
    m_tabBar->findAction(tab)->setChecked(true);
}

// Panel needs a retranslate() without arguments. The pointer comes back in its own type, so that
// the caller can connect the panel's own signals.
template <typename Panel>
Panel* ResPannel::translated(Panel* panel)
{
    connect(this, &ResPannel::languageChanged, panel, &Panel::retranslate);
    return panel;
}

// The panels are made without a parent; the stack takes ownership when showPanel adds them.
QWidget* ResPannel::createPanel(ActionId tab)
{
    switch (tab) {
    case ActionId::AttributeTab:
        return translated(new AttributeLib(m_view.lesson()));
    case ActionId::ResourcesTab: {
        auto* library = translated(new ResourcesLib);
        connect(library, &ResourcesLib::lectureWanted, &m_view, &GraphicsView::lectureWanted);
        return library;
    }
    case ActionId::WebTab:
        return translated(new WebLib);
    default:
        return new PageList(m_view);
    }
}

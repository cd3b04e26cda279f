#pragma once

#include "foundation/ActionId.h"

#include <QDockWidget>
#include <QMap>

class GraphicsView;
class QStackedWidget;
class ToolbarEx;

/// The dock: the page list, the page's attributes, the library and a web browser, one at a time.
/// Each panel but the first is made when its tab is first chosen.
class ResPannel : public QDockWidget
{
    Q_OBJECT

public:
    explicit ResPannel(GraphicsView& view, QWidget* parent = nullptr);

    void retranslate();

signals:
    void languageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void actionClicked(QAction* action);
    void showPanel(ActionId tab);
    QWidget* createPanel(ActionId tab);
    template <typename Panel>
    Panel* translated(Panel* panel);

    GraphicsView& m_view;
    ToolbarEx* m_tabBar;
    QStackedWidget* m_stack;
    QMap<ActionId, QWidget*> m_panels;
};

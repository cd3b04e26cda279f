/*
 * Sets the default text encoding and hands link clicks to a callback; without the delegation
 * policy linkClicked would not be emitted.
 */
#include "platform/web/WidgetWebView.h"

void WidgetWebView::setDefaultTextEncoding(const QString& encoding)
{
    settings()->setDefaultTextEncoding(encoding);
}

void WidgetWebView::delegateLinks(std::function<void(const QUrl&)> clicked)
{
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(this, &QWebView::linkClicked, this, std::move(clicked));
}

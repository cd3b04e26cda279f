/*
 * Joins QWebView to the platform's WebWidget interface; load, back and forward name QWebView
 * explicitly, since an unqualified call would enter the override again without end.
 */
#pragma once

#include "platform/WebWidget.h"

#include <QWebView>

/// The web engine among widgets.
class WidgetWebView : public QWebView, public platform::WebWidget
{
    Q_OBJECT

public:
    explicit WidgetWebView(QWidget* parent) : QWebView(parent) {}

    QWidget* widget() override { return this; }
    void load(const QUrl& address) override { QWebView::load(address); }
    void back() override { QWebView::back(); }
    void forward() override { QWebView::forward(); }
    void setDefaultTextEncoding(const QString& encoding) override;
    void delegateLinks(std::function<void(const QUrl&)> clicked) override;
};

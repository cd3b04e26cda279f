#pragma once

#include "platform/BrowserScroll.h"

#include <QThread>

/// Watches a web browser and reports how its page scrolls, so that ink can follow it.
class IECtrlThread : public QThread
{
    Q_OBJECT

public:
    explicit IECtrlThread(std::unique_ptr<platform::BrowserScroll> browser);
    ~IECtrlThread() override { stop(); }

    /// Starts the thread, unless there is no browser to ask.
    void watch();
    void stop();

signals:
    /// How the page's content has moved on the screen.
    void pageMove(int dx, int dy);

private:
    void run() override;

    std::unique_ptr<platform::BrowserScroll> m_browser;
};

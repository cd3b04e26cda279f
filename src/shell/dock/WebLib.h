#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace platform {
class WebWidget;
}

/// A small web browser whose address box also searches. A page whose certificate doesn't verify is
/// not shown. Without the web engine it stays empty.
class WebLib : public QWidget
{
    Q_OBJECT

public:
    explicit WebLib(QWidget* parent = nullptr);

    /// The text itself if it looks like an address, else a search for it.
    QUrl addressFor(const QString& text) const;

    void retranslate();

private:
    void search();

    QComboBox* m_addressCombo;
    QPushButton* m_searchButton;
    QPushButton* m_backButton;
    QPushButton* m_forwardButton;
    platform::WebWidget* m_webView = nullptr;
};

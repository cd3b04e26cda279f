#include "shell/dock/WebLib.h"

#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "platform/WebEngine.h"
#include "shell/dock/IconButton.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QSettings>

namespace {
// Keys of the settings file, and their defaults. The first is also asked for searches.
constexpr std::pair<const char*, const char*> kPresets[] = {
    {"WebLib/searchEngine", "https://www.baidu.com"},
    {"WebLib/secondSearchEngine", "https://www.sogou.com/"},
    {"WebLib/newsPortal", "http://news.sina.com.cn/"},
    {"WebLib/imageSearch", "http://image.baidu.com/"},
};

constexpr const char* kAddressMarks[] = {"www", "http:", "https:", ".cn", ".com"};
} // namespace

WebLib::WebLib(QWidget* parent)
    : QWidget(parent), m_addressCombo(new QComboBox),
      m_searchButton(new IconButton(":/UI/Icon/search.png")),
      m_backButton(new IconButton(":/UI/Icon/web_back.png")),
      m_forwardButton(new IconButton(":/UI/Icon/web_forward.png"))
{
    const QSettings config(configPath(), QSettings::IniFormat);
    for (const auto& [key, address] : kPresets)
        m_addressCombo->addItem(config.value(key, address).toString());
    m_addressCombo->setEditable(true);
    // A long address must not widen the dock.
    m_addressCombo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout;
    row->addWidget(m_addressCombo, 1);
    for (QPushButton* button : {m_searchButton, m_backButton, m_forwardButton})
        row->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    if (platform::WebEngine* engine = platform::webEngine()) {
        m_webView = engine->createWidget(this);
        m_webView->setDefaultTextEncoding("GB2312");
        // A page that opens a link in another window opens it here.
        m_webView->delegateLinks([this](const QUrl& url) { m_webView->load(url); });
        layout->addWidget(m_webView->widget());
        connect(m_backButton, &QPushButton::clicked, this, [this] { m_webView->back(); });
        connect(m_forwardButton, &QPushButton::clicked, this, [this] { m_webView->forward(); });
    }

    connect(m_addressCombo, qOverload<int>(&QComboBox::activated), this, &WebLib::search);
    connect(m_searchButton, &QPushButton::clicked, this, &WebLib::search);

    retranslate();
    search();
}

QUrl WebLib::addressFor(const QString& text) const
{
    if (std::any_of(std::begin(kAddressMarks), std::end(kAddressMarks),
                    [&text](const char* mark) { return text.contains(mark); }))
        return QUrl::fromUserInput(text);

    QUrl address("https:/s?ie=utf-8&wd=" + QUrl::toPercentEncoding(text));
    address.setHost(QUrl::fromUserInput(m_addressCombo->itemText(0)).host());
    return address;
}

void WebLib::retranslate()
{
    m_searchButton->setToolTip(uiText(564, "Search"));
    m_backButton->setToolTip(uiText(565, "Last Page"));
    m_forwardButton->setToolTip(uiText(566, "Next Page"));
}

void WebLib::search()
{
    const QString text = m_addressCombo->currentText();
    if (!text.isEmpty() && m_webView)
        m_webView->load(addressFor(text));
}

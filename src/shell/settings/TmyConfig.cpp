#include "shell/settings/TmyConfig.h"

#include "foundation/UiText.h"
#include "foundation/widgets/DropListWidget.h"
#include "foundation/widgets/MessageBoxes.h"
#include "platform/PrivateFolder.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QXmlStreamReader>

namespace {
constexpr auto kAllKey = "TmyConfig/All";
constexpr auto kSelectedKey = "TmyConfig/TmySelected";
constexpr auto kDefaultAll = "192,195,196,150,251,211,213,214,215,216,49,21,22,23,25,47,78,79";
constexpr auto kDefaultSelected = "191,193,50,231,233,127";
constexpr int kMostSelected = 20;

struct Function
{
    QString caption;
    QString icon;
};

QHash<int, Function> readCatalogue()
{
    QFile file(":/UI/tmy_config.xml");
    QXmlStreamReader xml(&file);
    if (!file.open(QIODevice::ReadOnly) || !xml.readNextStartElement() || xml.name() != "functions")
        return {};
    QHash<int, Function> catalogue;
    for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
        const QXmlStreamAttributes entry = xml.attributes();
        catalogue.insert(entry.value("id").toInt(),
                         {entry.value("caption").toString(), entry.value("icon").toString()});
    }
    return catalogue;
}

QSettings openSettings()
{
    return {platform::writableProgramPath("tmy_config.ini"), QSettings::IniFormat};
}
} // namespace

TmyConfig::TmyConfig(QWidget* parent) : SettingsDialog(parent)
{
    m_all.list = addList(uiText(620, "All Functions"), 270);
    m_selected.list = addList(uiText(621, "Selected Functions"), 110);
    loadSettings();
}

DropListWidget* TmyConfig::addList(const QString& title, int minimumHeight)
{
    auto* list = new DropListWidget;
    list->setMinimumSize(700, minimumHeight);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    // The icon leaves the caption its line of the cell.
    list->setIconSize({56, 56});
    list->setGridSize({82, 84});
    list->setStyleSheet("font-size: 9pt;");
    connect(list, &DropListWidget::mousePress, this, &TmyConfig::mousePress);
    addContent(new QLabel(title));
    addContent(list);
    return list;
}

void TmyConfig::loadSettings()
{
    const QSettings settings = openSettings();
    // A list that was typed into the file without quotes comes back split already.
    const auto read = [&](const char* key, const char* fallback) {
        return settings.value(key, fallback).toStringList().join(',').split(',');
    };
    m_all.ids = read(kAllKey, kDefaultAll);
    m_selected.ids = read(kSelectedKey, kDefaultSelected);

    const QHash<int, Function> catalogue = readCatalogue();
    for (const Functions& functions : {m_all, m_selected}) {
        for (const QString& id : functions.ids) {
            const auto function = catalogue.find(id.toInt());
            if (function == catalogue.end())
                continue;
            auto* item = new QListWidgetItem(QIcon(":/UI/Icon/" + function->icon),
                                             uiText(function.key(), function->caption));
            item->setData(Qt::UserRole, function.key());
            functions.list->addItem(item);
        }
    }
}

void TmyConfig::saveSettings() const
{
    QSettings settings = openSettings();
    settings.setValue(kAllKey, m_all.ids.join(','));
    settings.setValue(kSelectedKey, m_selected.ids.join(','));
}

void TmyConfig::clickedOK()
{
    saveSettings();
    accept();
}

void TmyConfig::mousePress(DropListWidget* widget, QListWidgetItem* item)
{
    const bool selecting = widget == m_all.list;
    if (selecting && m_selected.ids.size() >= kMostSelected) {
        showNotice(uiText(622, "Can only choose up to 20"));
        return;
    }
    Functions& from = selecting ? m_all : m_selected;
    Functions& to = selecting ? m_selected : m_all;
    const QString id = item->data(Qt::UserRole).toString();
    from.ids.removeOne(id);
    to.ids << id;
    to.list->addItem(from.list->takeItem(from.list->row(item)));
}

/*
 * Gives the whole application one of the built-in style sheets and stores its path in the settings
 * file. The commands and the start-up both go through applySkin(), so configPath() has to be set
 * before either runs.
 */
#include "app/Skins.h"

#include "foundation/CommandTable.h"
#include "foundation/Folders.h"

#include <QApplication>
#include <QFile>
#include <QSettings>

namespace {
constexpr auto kSkinKey = "BaseConfig/skin";
constexpr auto kDefaultSkin = ":/UI/custom_blue.qss";

constexpr std::pair<ActionId, const char*> kSkins[] = {
    {ActionId::SkinPlain, ":/UI/custom.qss"},
    {ActionId::SkinBlue, kDefaultSkin},
    {ActionId::SkinPink, ":/UI/custom_pink.qss"},
    {ActionId::SkinOrange, ":/UI/custom_orange.qss"},
    {ActionId::SkinGreen, ":/UI/custom_green.qss"},
};
} // namespace

void applySkin(const QString& path)
{
    QFile file(path);
    // Leaves before the setting is written, so the stored path stays as it was.
    if (!file.open(QIODevice::ReadOnly))
        return;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    QSettings config(configPath(), QSettings::IniFormat);
    if (config.value(kSkinKey) != path) // writing waits for the disk
        config.setValue(kSkinKey, path);
}

void applyStoredSkin()
{
    // With nothing stored yet the blue skin is applied, and applySkin() then stores its path.
    applySkin(
        QSettings(configPath(), QSettings::IniFormat).value(kSkinKey, kDefaultSkin).toString());
}

void addSkinCommands(CommandTable& commands)
{
    for (const auto& skin : kSkins)
        commands.add(skin.first, [skin] { applySkin(skin.second); });
}

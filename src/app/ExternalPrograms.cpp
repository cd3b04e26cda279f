/*
 * Ties three commands to launches from the program folder: two start a program there and one has
 * the system open the manual.
 */
#include "app/ExternalPrograms.h"

#include "foundation/CommandTable.h"
#include "foundation/Files.h"
#include "foundation/Folders.h"
#include "platform/Launcher.h"

#include <QSettings>

namespace {
void startGlyphtrace()
{
    // Read at each launch, so a changed setting counts from the next one; the default applies when
    // the key is absent.
    const QSettings config(configPath(), QSettings::IniFormat);
    const QString argument = config.value("Glyphtrace/LaunchArgument", "trivolkapemu").toString();
    platform::startProgram(appDir() + "/Glyphtrace", {argument});
}

void openManual()
{
    openWithShell(appDir() + "/kv-help.pdf");
}
} // namespace

void addExternalProgramCommands(CommandTable& commands)
{
    commands.add(ActionId::CharacterStrokes, startGlyphtrace);
    commands.add(ActionId::Manual, openManual);
    commands.add(ActionId::RemoteControl,
                 [] { platform::startProgram(appDir() + "/Qv/Fernlink3"); });
}

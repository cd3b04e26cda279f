#pragma once

#include <QString>

class CommandTable;

/// Makes the style sheet the application's and remembers it. One that can't be read changes
/// nothing.
void applySkin(const QString& path);

/// Applies the skin that the settings file names.
void applyStoredSkin();

void addSkinCommands(CommandTable& commands);

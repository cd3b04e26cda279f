#pragma once

#include "foundation/ActionId.h"

#include <QStringList>

/// The text of that id in the language in force; the default where the language has none.
QString uiText(int textId, const QString& defaultText);
/// A command's caption.
QString uiText(ActionId id, const QString& defaultText);
/// Gives a command the English name that its row holds, the text of its id wherever no language
/// file names it: a new command needs no language file to have a name.
void nameCommand(ActionId id, const QString& englishName);

/// Finds the language files ("*.dll", INI text in UTF-8) in `dir`, and puts in force the one whose
/// title "Language.ini" names.
void loadLanguages(const QString& dir);

/// The language files' names, up to the first dot.
QStringList languageList();

/// Puts an entry of languageList() in force and remembers it. The caller has the windows
/// retranslate themselves.
void setLanguage(const QString& name);

QString currentLanguage();

/*
 * Looks up interface texts by number, in the language in force first, then among the commands'
 * English names, then in the caller's default. loadLanguages() lists the language files, reads the
 * stored choice and loads its texts; setLanguage() later swaps those texts and stores the new
 * choice. They all work on one shared state, which has no lock.
 */
#include "foundation/UiText.h"

#include "foundation/Files.h"
#include "platform/PrivateFolder.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

namespace {

constexpr char kDefaultLanguage[] = "English";
constexpr char kChoiceKey[] = "Language/Description";

struct Language
{
    QString title = kDefaultLanguage;
    QHash<int, QString> texts;
};

struct Languages
{
    QString name = kDefaultLanguage;
    QStringList files;
    // Set by loadLanguages(), which therefore has to run before storeChoice() can reach the right
    // file.
    QString choicePath;
    QHash<int, QString> texts;
    QHash<int, QString> commandNames; ///< whatever the language in force
};

Languages& languages()
{
    // Built at the first call, so it is ready even for a command named during static
    // initialisation.
    static Languages state;
    return state;
}

std::optional<Language> readLanguage(const QString& path)
{
    // QSettings splits a value at its commas and drops the blanks around them, so it reads a copy
    // in which a noncharacter stands for each comma.
    const QString comma(QChar(0xfdd0));
    QFile file(path);
    QTemporaryFile copy;
    if (!file.open(QIODevice::ReadOnly) || !copy.open())
        return std::nullopt;
    // In UTF-8 a comma's byte is never part of another character, so the replacement can work on
    // raw bytes.
    copy.write(file.readAll().replace(',', comma.toUtf8()));
    // Closing writes the bytes out before QSettings opens the copy by its name.
    copy.close();

    QSettings ini(copy.fileName(), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    Language language;
    // A file without a title counts as English.
    language.title = ini.value("Title/Description", language.title).toString().replace(comma, ",");
    ini.beginGroup("Text");
    for (const QString& key : ini.childKeys()) {
        const int id = key.toInt();
        const QString text = ini.value(key).toString().replace(comma, ",");
        // toInt() gives 0 for a key that is no number and 7 for "007"; neither matches the number
        // written out again, so both are skipped. An empty text is skipped too, which lets the
        // lookup fall through to the default.
        if (key == QString::number(id) && !text.isEmpty())
            language.texts.insert(id, text);
    }
    return language;
}

QString storedChoice(const QString& path, const QString& fallback)
{
    return QSettings(path, QSettings::IniFormat).value(kChoiceKey, fallback).toString();
}

void storeChoice()
{
    // The temporary QSettings writes its change to the file when it is destroyed, at the end of
    // this statement.
    QSettings(languages().choicePath, QSettings::IniFormat).setValue(kChoiceKey, languages().name);
}

/// The file of exactly that name, or else the last one whose name contains it.
QString fileOfLanguage(const QString& name)
{
    const QStringList& files = languages().files;
    // languageList() has one name for each file in the same order, so an index into it is also one
    // into `files`.
    if (const int exact = languageList().lastIndexOf(name); exact >= 0)
        return files.at(exact);
    const auto found = std::find_if(files.rbegin(), files.rend(), [&](const QString& path) {
        return fileNameOf(path).contains(name);
    });
    return found == files.rend() ? QString() : *found;
}

} // namespace

QString uiText(int textId, const QString& defaultText)
{
    const Languages& state = languages();
    if (const auto text = state.texts.constFind(textId); text != state.texts.cend())
        return *text;
    return state.commandNames.value(textId, defaultText);
}

QString uiText(ActionId id, const QString& defaultText)
{
    return uiText(static_cast<int>(id), defaultText);
}

void nameCommand(ActionId id, const QString& englishName)
{
    if (!englishName.isEmpty())
        languages().commandNames.insert(static_cast<int>(id), englishName);
}

void loadLanguages(const QString& dir)
{
    Languages& state = languages();
    const QString installedChoice = dir + "/Language.ini";
    const QFileInfo folder(dir);
    // An installed folder that can't be written to has its choice kept in a writable place
    // instead.
    state.choicePath = folder.exists() && !folder.isWritable()
                           ? platform::writableProgramPath("Language/Language.ini")
                           : installedChoice;
    // The installed choice counts only while the writable file holds none, and English only when
    // neither does.
    state.name = storedChoice(state.choicePath, storedChoice(installedChoice, kDefaultLanguage));
    state.files = filesWithSuffix(dir, ".dll");
    // If no title matches below, the texts stay empty and uiText() answers with command names and
    // defaults.
    state.texts.clear();

    for (const QString& path : qAsConst(state.files)) {
        const auto language = readLanguage(path);
        if (language && language->title == state.name) {
            state.texts = language->texts;
            break;
        }
    }
    if (folder.exists())
        storeChoice();
}

QStringList languageList()
{
    QStringList names;
    // "French.v2.dll" is listed as "French".
    for (const QString& path : qAsConst(languages().files))
        names << fileNameOf(path).section('.', 0, 0);
    return names;
}

void setLanguage(const QString& name)
{
    const QString path = fileOfLanguage(name);
    // An empty name is contained in any file name, so a path may well be found for it; it has to
    // be turned away by itself.
    if (name.isEmpty() || path.isEmpty())
        return;
    languages().name = name;
    languages().texts = readLanguage(path).value_or(Language()).texts;
    storeChoice();
}

QString currentLanguage()
{
    return languages().name;
}

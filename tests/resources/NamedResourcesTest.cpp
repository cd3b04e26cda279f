// Reads the sources as text, so that new code is covered without being listed here.

#include "elements/strokes/PenKinds.h"
#include "foundation/Files.h"
#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "pages/tools/ToolFactory.h"
#include "shell/toolbar/FigurePanel.h"
#include "shell/toolbar/MainToolbar.h"
#include "shell/toolbar/MorePanel.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

QStringList filesBelow(const QString& folder, const QStringList& patterns = {})
{
    QStringList paths;
    for (QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        paths << it.next();
    return paths;
}

/// The text of each file by its path, without the lines that are comments.
QMap<QString, QString> textsOf(const QStringList& paths)
{
    const QRegularExpression comment(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    QMap<QString, QString> texts;
    for (const QString& path : paths) {
        QFile file(path);
        EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
        texts.insert(path, QString::fromUtf8(file.readAll()).remove(comment));
    }
    return texts;
}

QMap<QString, QString> sources()
{
    return textsOf(filesBelow(TABULO_SOURCE_DIR "/src", {"*.cpp", "*.h"}));
}

/// The first group of every match.
QStringList captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (auto matches = QRegularExpression(pattern).globalMatch(text); matches.hasNext();)
        found << matches.next().captured(1);
    return found;
}

/// "%1" stands for any text, and a name without a suffix may be the beginning of a longer one.
bool isCompiledIn(const QString& name)
{
    static const QStringList resources = filesBelow(":/UI");
    QString pattern = QRegularExpression::escape(name);
    pattern.replace(QRegularExpression(R"(\\%\d)"), ".+");
    if (!name.contains('.'))
        pattern += ".*";
    return resources.indexOf(QRegularExpression(pattern)) >= 0;
}

/// The pictures that a source names without their folder. Where it names no folder either, only
/// the cells of tables count: other names there are files that the program writes.
QStringList barePictureNames(const QString& source, bool namesAFolder)
{
    const QString name = R"re("/?([\w-]+\.(?:png|bmp|jpg))")re";
    return captures(source, namesAFolder ? name : R"([{,]\s*)" + name + R"((?=\s*[,}]))");
}

std::set<int> textIdsInUse()
{
    const QMap<QString, QString> files = sources();
    QStringList ids =
        captures(files[TABULO_SOURCE_DIR "/src/foundation/ActionId.h"], R"(= (\d+),)");
    for (const QString& source : files) {
        ids += captures(source, R"(\buiText\(\s*(\d+))");
        // In a table, the id of a dialog's text stands before its default.
        ids += captures(source, R"re([{,]\s*(5[3-9]\d|[6-9]\d\d),\s*"[A-Z])re");
        for (const QString& constant : captures(source, R"(\buiText\(\s*(k\w+))"))
            ids += captures(source, R"(\b)" + constant + R"( = (\d+);)");
    }
    std::set<int> numbers;
    for (const QString& id : qAsConst(ids))
        numbers.insert(id.toInt());
    numbers.erase(static_cast<int>(ActionId::None));
    return numbers;
}

/// The English name of each command that a row of the tables of pens, teaching tools and tool bar
/// buttons gives.
std::map<int, QString> namesInRows()
{
    std::map<int, QString> names;
    const auto add = [&names](ActionId id, const char* name) {
        EXPECT_TRUE(name && *name) << int(id) << "'s row has no English name";
        names.emplace(int(id), name);
    };
    for (const PenKind& pen : penKinds())
        add(pen.action, pen.text);
    for (const ToolKind& kind : toolKinds())
        add(kind.id, kind.text);
    for (const auto& rows :
         {MainToolbar::listRows(), MorePanel::commandRows(), FigurePanel::kindRows()}) {
        for (const ButtonRow& row : rows) {
            for (const CommandButton& entry : row)
                add(entry.id, entry.text);
        }
    }
    return names;
}

} // namespace

TEST(NamedResourcesTest, EveryPathInTheCodeTheSkinsAndTheListsIsCompiledIn)
{
    QMap<QString, QString> texts = sources();
    texts.insert(textsOf(filesBelow(":/UI", {"*.qss", "*.xml"})));
    int count = 0;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        for (const QString& name : captures(it.value(), R"re(["(](:/\w[^")]*))re")) {
            EXPECT_TRUE(isCompiledIn(name)) << qPrintable(it.key() + " names " + name);
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

TEST(NamedResourcesTest, EveryBarePictureNameLiesInAFolderThatItsSourceNames)
{
    const QMap<QString, QString> texts = sources();
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QStringList folders = captures(it.value(), R"re("(:/UI/\w+)/?(?:%1)?")re");
        const QStringList names = barePictureNames(it.value(), !folders.isEmpty());
        if (folders.isEmpty())
            folders << ":/UI/%1";
        for (const QString& name : names) {
            const auto holdsIt = [&](const QString& dir) { return isCompiledIn(dir + '/' + name); };
            EXPECT_TRUE(std::any_of(folders.cbegin(), folders.cend(), holdsIt))
                << qPrintable(it.key() + " names " + name);
        }
    }
}

TEST(NamedResourcesTest, EveryLibraryAndMediaFolderIsBesideTheProgram)
{
    QStringList folders = {"/img"};
    for (const QString& source : sources())
        folders += captures(source, R"re("(/Media/\w+)/?")re");
    // The library lists the files of a root's sub-folders only.
    for (const QString language : {"English", "Chinese"}) {
        for (const QString root : {"Images", "Media", "Tools"}) {
            const QDir dir(appDir() + "/Resourse/" + language + '/' + root);
            EXPECT_FALSE(dir.isEmpty(QDir::Dirs | QDir::NoDotAndDotDot)) << qPrintable(dir.path());
        }
    }
    for (const QString& folder : qAsConst(folders))
        EXPECT_TRUE(QDir(appDir() + folder).exists()) << qPrintable(folder);
}

TEST(NamedResourcesTest, EveryTextIsInEnglishAndBothLanguagesTranslateTheSameTextsInUse)
{
    const std::set<int> inUse = textIdsInUse();
    const std::map<int, QString> named = namesInRows();
    // A copy, since choosing a language writes into its folder.
    const QTemporaryDir folder;
    std::set<int> translated;
    const QMap<QString, QString> files = textsOf(filesBelow(appDir() + "/Language", {"*.dll"}));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        ASSERT_TRUE(QFile::copy(it.key(), folder.filePath(fileNameOf(it.key()))));
        for (const QString& text : captures(it.value(), R"(\n(\d+)=)")) {
            EXPECT_EQ(inUse.count(text.toInt()), 1u) << qPrintable(it.key() + " names " + text);
            translated.insert(text.toInt());
        }
    }

    loadLanguages(folder.path());
    for (const QString language : {"简体中文", "English"}) {
        setLanguage(language);
        // The next start finds the language by the title inside its file.
        loadLanguages(folder.path());
        ASSERT_TRUE(currentLanguage() == language) << qPrintable(language);
        for (const int id : translated)
            EXPECT_FALSE(uiText(id, {}).isEmpty()) << qPrintable(language) << " lacks " << id;
    }
    // English now: a text that no language file names is that of a command whose row names it.
    for (const int id : inUse) {
        const auto row = named.find(id);
        EXPECT_FALSE(uiText(id, row == named.end() ? QString() : row->second).isEmpty())
            << id << " has no English text";
    }
}

#include "e2e/Desktop.h"
#include "e2e/RunningTabulo.h"
#include "support/FileContents.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <unistd.h>

using testing::HasSubstr;

namespace {

constexpr QPoint kSpot{600, 300};
// The settings dialog, reached through the menu, and its choice of a centred background picture.
constexpr QPoint kMenuButton{43, 1035};
constexpr QPoint kMenu{150, 847};
constexpr QPoint kSettingsEntry{80, 847};
constexpr QPoint kSettingsDialog{950, 330};
constexpr QPoint kCentredPicture{936, 548};
constexpr QPoint kSettingsOk{1024, 692};
constexpr int kCentred = 1;

constexpr auto kLessonType = "application/x-tabulo-lesson";

/// Runs a tool to its end; false, with what it printed, unless it succeeded.
testing::AssertionResult
succeeds(const QString& tool, const QStringList& arguments,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << qPrintable(tool + ' ' + arguments.join(' ')) << ":\n"
                                       << process.readAll().toStdString();
}

/// `cmake --install` into `prefix`, for a user whose home is `home`, staged in `destination`
/// when that is given.
testing::AssertionResult install(const QString& prefix, const QString& home,
                                 const QString& destination = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.remove("XDG_CONFIG_HOME");
    if (!destination.isEmpty())
        environment.insert("DESTDIR", destination);
    return succeeds(TABULO_CMAKE, {"--install", TABULO_BUILD_DIR, "--prefix", prefix}, environment);
}

/// What openbox's autostart reader would start at the login of a user whose home is `home`, with
/// `configFolders` as XDG_CONFIG_DIRS: the name and command of each entry, and "(not started)"
/// after those that it leaves out.
QStringList startedAtLogin(const QString& home, const QString& configFolders)
{
    QString reader;
    for (const QString& folder : QDir("/usr/lib").entryList({"*-linux-gnu*"}, QDir::Dirs))
        if (QFileInfo("/usr/lib/" + folder + "/openbox-xdg-autostart").isExecutable())
            reader = "/usr/lib/" + folder + "/openbox-xdg-autostart";
    EXPECT_FALSE(reader.isEmpty()) << "openbox's autostart reader is not installed";

    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_DIRS", configFolders);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(reader, {"--list"});
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Each entry is "[*] Name" or "[ ] Name", then indented lines, among them "Executes: ...".
    QStringList started;
    for (const QString& line : QString(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("[*] "))
            started << line.mid(4);
        else if (line.startsWith("[ ] "))
            started << line.mid(4) + " (not started)";
        else if (line.contains("Executes: ") && !started.isEmpty())
            started.last().append(' ' + line.section("Executes: ", 1).trimmed());
    }
    return started;
}

/// Root runs the tests, and hands Tabulo to "nobody"; anyone else is an ordinary user already.
bool isRoot()
{
    return geteuid() == 0;
}

/// Everything below `folder`, with the size and time of each file.
QStringList listing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        entries << entry.filePath() + ' ' + QString::number(entry.size()) + ' '
                       + entry.lastModified().toString(Qt::ISODateWithMs);
    }
    entries.sort();
    return entries;
}

/// Tabulo installed with `cmake --install` into a prefix that nobody may write to, and a user
/// who has never started it.
class InstallTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        if (isRoot())
            letOthersThrough(m_folder.path());
        ASSERT_TRUE(install(prefix(), home()));
        ASSERT_TRUE(succeeds("chmod", {"-R", "a-w", prefix()}));
        ASSERT_TRUE(QDir().mkpath(runtimeFolder()));
        QFile::setPermissions(runtimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (isRoot()) {
            ASSERT_TRUE(succeeds("chown", {"-R", "nobody:nogroup", home()}));
        }
    }

    void TearDown() override
    {
        EXPECT_TRUE(succeeds("chmod", {"-R", "u+w", prefix()}));
        for (const auto& [folder, permissions] : m_opened)
            QFile::setPermissions(folder, permissions);
    }

    QString prefix() const { return m_folder.filePath("prefix"); }
    QString installed(const QString& name) const { return prefix() + '/' + name; }
    QString home() const { return m_folder.filePath("home"); }
    QString homeFile(const QString& name) const { return home() + '/' + name; }
    QString runtimeFolder() const { return homeFile("run"); }
    QString scratchFile(const QString& name) const { return m_folder.filePath("scratch-" + name); }

    /// The installed command, started as a user would from the home folder.
    RunningTabulo start(const QStringList& arguments = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home());
        environment.insert("TMPDIR", home());
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.remove(variable);
        const QString command = installed("bin/tabulo");
        if (!isRoot())
            return RunningTabulo(command, arguments, environment, home());
        shareLeakSuppressions(environment);
        return RunningTabulo(
            "setpriv",
            QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", command} + arguments,
            environment, home());
    }

    /// The desktop's view of the installed files.
    QProcessEnvironment desktopEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_DIRS", installed("share") + ":/usr/share");
        return environment;
    }

private:
    /// The leak checker of a sanitizer build reads its suppressions as the user that the program
    /// runs as, who may not reach the source tree.
    void shareLeakSuppressions(QProcessEnvironment& environment) const
    {
        static const QRegularExpression file("suppressions='([^']*)'");
        QString options = environment.value("LSAN_OPTIONS");
        const QRegularExpressionMatch found = file.match(options);
        if (!found.hasMatch())
            return;
        const QString copy = homeFile("leaks.supp");
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(found.captured(1), copy));
        environment.insert("LSAN_OPTIONS",
                           options.replace(found.capturedStart(1), found.capturedLength(1), copy));
    }

    /// The user that Tabulo runs as has to reach its program and home through the test's folders,
    /// which are closed to others.
    void letOthersThrough(QString folder)
    {
        for (; !QDir(folder).isRoot(); folder = QFileInfo(folder).path()) {
            const QFile::Permissions permissions = QFile::permissions(folder);
            if (!(permissions & QFile::ExeOther)
                && QFile::setPermissions(folder, permissions | QFile::ExeOther))
                m_opened.emplace_back(folder, permissions);
        }
    }

    QTemporaryDir m_folder;
    std::vector<std::pair<QString, QFile::Permissions>> m_opened;
};

} // namespace

TEST_F(InstallTest, InstalledBoardRunsFromAReadOnlyFolderAndKeepsTheTeachersWork)
{
    const QStringList programFolder = listing(installed("lib/tabulo"));
    {
        RunningTabulo tabulo = start();
        ASSERT_TRUE(tabulo.showsBoard());
        ASSERT_TRUE(desktop::writeAt(kSpot));

        desktop::tap(kMenuButton);
        ASSERT_TRUE(desktop::shows(Qt::white, kMenu));
        desktop::tap(kSettingsEntry);
        ASSERT_TRUE(desktop::shows(Qt::white, kSettingsDialog));
        desktop::tap(kCentredPicture);
        desktop::tap(kSettingsOk);
        ASSERT_TRUE(tabulo.showsBoard());

        ASSERT_TRUE(tabulo.askToClose());
        ASSERT_TRUE(tabulo.agreeToSaveNewLesson());
        desktop::press("ctrl+a");
        desktop::type("installed");
        desktop::press("Return");
        ASSERT_TRUE(tabulo.exitsCleanly());
    }
    const QFileInfo lesson(homeFile("installed.iwb"));
    ASSERT_TRUE(lesson.isFile());
    EXPECT_EQ(lesson.ownerId(), QFileInfo(home()).ownerId());
    EXPECT_EQ(QSettings(homeFile(".local/share/Tabulo/config.ini"), QSettings::IniFormat)
                  .value("BaseConfig/FillType")
                  .toInt(),
              kCentred);
    EXPECT_EQ(listing(installed("lib/tabulo")), programFolder);

    RunningTabulo again = start({"installed.iwb"});
    ASSERT_TRUE(again.showsBoard());
    EXPECT_TRUE(desktop::shows(Qt::black, kSpot));
    again.close();
    EXPECT_TRUE(again.exitsCleanly());
}

TEST_F(InstallTest, DesktopOpensLessonsWithTabuloAndStartsPaginorAtLogin)
{
    const QString entry = installed("share/applications/tabulo.desktop");
    const QString autostart = installed("etc/xdg/autostart/paginor.desktop");
    // It prints errors, warnings and hints alike.
    EXPECT_EQ(desktop::run("desktop-file-validate", {entry, autostart}), "");

    for (const QString& file : {entry, autostart}) {
        const QString command = QSettings(file, QSettings::IniFormat)
                                    .value("Desktop Entry/Exec")
                                    .toString()
                                    .section(' ', 0, 0);
        EXPECT_TRUE(command.startsWith(prefix() + "/bin/")) << qPrintable(command);
        EXPECT_TRUE(QFileInfo(command).isExecutable()) << qPrintable(command);
    }
    EXPECT_EQ(QImage(installed("share/icons/hicolor/48x48/apps/tabulo.png")).size(), QSize(48, 48));

    const auto gio = [this](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(desktopEnvironment());
        process.start("gio", arguments);
        EXPECT_TRUE(process.waitForFinished());
        return process.readAllStandardOutput().toStdString();
    };
    // A lesson is known by its name, and without one by the stamp at its head.
    const QByteArray padding(64, '\0');
    const std::pair<const char*, QByteArray> lessons[] = {
        {"lesson.iwb", padding},
        {"lesson", QByteArray::fromHex("0133a0d6") + padding},
    };
    for (const auto& [name, bytes] : lessons) {
        const QString file = fileWith(scratchFile(name), bytes);
        EXPECT_THAT(gio({"info", "--attributes=standard::content-type", file}),
                    HasSubstr(kLessonType))
            << name;
    }
    EXPECT_THAT(gio({"mime", kLessonType}), HasSubstr("tabulo.desktop"));
}

TEST(AutostartTest, PaginorStartsAtLoginWhereverTabuloIsInstalled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString home = folder.filePath("home");
    const QString stage = folder.filePath("stage");
    const QString elsewhere = folder.filePath("opt/tabulo");
    const QString system = "/etc/xdg";
    // A system prefix is staged, as a package would be, and read through the system's folder
    // within the stage; the other prefixes are read as a desktop reads them.
    const struct
    {
        QString prefix;
        QString destination;
        QString configFolders;
        QString paginor;
    } cases[] = {
        {"/usr", stage, stage + system, "/usr/bin/paginor"},
        {"/usr/local", stage, stage + system, "/usr/local/bin/paginor"},
        {home + "/.local", {}, system, home + "/.local/bin/paginor"},
        // The README tells how to add such a prefix to the desktop's configuration folders.
        {elsewhere, {}, elsewhere + "/etc/xdg:" + system, elsewhere + "/bin/paginor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix.toStdString());
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(install(c.prefix, home, c.destination));
        const QString started = "Paginor " + c.paginor;
        const QString notStarted = "Paginor (not started) " + c.paginor;
        // Staged, the command may not be where the entry names it, and then the entry is left out.
        if (c.destination.isEmpty())
            EXPECT_THAT(startedAtLogin(home, c.configFolders), testing::Contains(started));
        else
            EXPECT_THAT(startedAtLogin(home, c.configFolders),
                        testing::AnyOf(testing::Contains(started), testing::Contains(notStarted)));
        // Only the system's autostart folder or the user's own, never both.
        EXPECT_EQ(QFileInfo::exists(home + "/.config/autostart/paginor.desktop"),
                  c.prefix.startsWith(home));
        QDir(stage).removeRecursively();
        QDir(home).removeRecursively();
        QDir(elsewhere).removeRecursively();
    }
}

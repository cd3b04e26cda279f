#include "foundation/Folders.h"
#include "pages/PageEditor.h"
#include "support/BoardFixture.h"
#include "support/FileContents.h"
#include "support/Strokes.h"
#include "views/lesson/LessonDocument.h"
#include "views/lesson/LessonFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include <unistd.h>

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

constexpr auto kNoSpace = "No space left on device";

/// A page of a textbook as it comes in: lines of print and a photograph, which hardly compresses.
StoredPicture textbookPage(QRandomGenerator& random)
{
    QImage page(1920, 1080, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    for (int y = 80; y < 1000; y += 40)
        painter.fillRect(100, y, 800 + random.bounded(800), 12, Qt::darkGray);
    QImage photo(420, 320, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        std::generate(line, line + photo.width(), [&] { return random.generate(); });
    }
    painter.drawImage(1400, 600, photo);
    return StoredPicture(page);
}

/// All that a folder holds, hidden files included.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

/// lesson_saver of the program folder, which says "saving" and "saved" around its save, and then
/// waits for its end.
class Saver
{
public:
    Saver(const QString& from, const QString& to)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(appDir() + "/lesson_saver", {from, to});
    }
    ~Saver()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    [[nodiscard]] bool says(const QByteArray& line)
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30'000))
                return false;
        }
        return m_process.readLine().trimmed() == line;
    }

    [[nodiscard]] bool ends()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30'000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

    /// Whether it was still running, rather than ended by a failure.
    [[nodiscard]] bool kill()
    {
        m_process.kill();
        m_process.waitForFinished();
        return m_process.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess m_process;
};

/// A RAM disk of `size` bytes in a mount namespace of its own, which lives as long as this. The
/// namespace's files are reached through /proc, so this process may write there as it would onto
/// a USB stick; both root and an ordinary user may make one, unless the system refuses the user a
/// namespace (as it does inside a chroot).
class SmallDisk
{
public:
    SmallDisk(const QString& mountPoint, qint64 size)
    {
        QDir().mkpath(mountPoint);
        // Root needs no user namespace, and may not make one inside a chroot.
        QStringList arguments{"--mount",
                              "sh",
                              "-c",
                              R"(mount -t tmpfs -o size="$1" tmpfs "$2" && echo mounted &&
                                 exec sleep infinity)",
                              "sh",
                              QString::number(size),
                              mountPoint};
        if (geteuid() != 0)
            arguments.prepend("--map-root-user");
        m_process.start("unshare", arguments);
        if (m_process.waitForReadyRead(30'000) && m_process.readLine() == "mounted\n") {
            m_path = QString("/proc/%1/root%2").arg(m_process.processId()).arg(mountPoint);
            return;
        }
        m_process.waitForFinished(30'000);
        m_error = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    }
    ~SmallDisk()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Empty when the disk could not be made.
    QString path() const { return m_path; }
    /// Why not, in unshare's words.
    QString error() const { return m_error; }
    /// The system refused an ordinary user the namespaces: only root can test here.
    bool refused() const
    {
        return m_path.isEmpty() && geteuid() != 0 && m_error.contains("unshare failed");
    }
    QString filePath(const QString& name) const { return m_path + '/' + name; }

    /// Fills the disk but for about `room` bytes.
    bool fill(qint64 room)
    {
        QFile filler(filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray chunk(1 << 16, 'x');
        while (filler.write(chunk) > 0) {
        }
        return filler.error() != QFileDevice::NoError && filler.resize(filler.size() - room);
    }

    void empty() { QFile::remove(filePath("filler")); }

private:
    QProcess m_process;
    QString m_path;
    QString m_error;
};

class LessonSafetyTest : public BoardFixture
{
protected:
    LessonDocument& document() { return view.document(); }

    /// Textbook pages with a morning's ink on them.
    void writeLongLesson()
    {
        constexpr int kPages = 4;
        constexpr int kStrokes = 60;
        for (int i = 0; i < kPages; ++i) {
            lesson().newPicturePage(textbookPage(m_random));
            for (int s = 0; s < kStrokes; ++s)
                writeLine();
        }
    }

    void writeLine()
    {
        const QPointF start(m_random.bounded(1500), m_random.bounded(1000));
        QList<QPointF> points;
        for (int p = 0; p < 30; ++p)
            points << start + QPointF(8 * p, 10 * std::sin(p / 3.0));
        page().editor().pushAddObject(strokeThrough(points, Qt::red, 4));
    }

    /// Saves the board's lesson in the test's folder, and gives the path.
    QString lessonFile(const QString& name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(document().saveTo(path));
        return path;
    }

    QRandomGenerator m_random{7};
};

TEST_F(LessonSafetyTest, SaveEndedAtAnyMomentLeavesTheOldLessonOrTheNewOneWhole)
{
    constexpr int kKills = 100;
    // Kills are spread evenly from the start of the save to somewhat beyond its end.
    constexpr double kBeyondTheEnd = 1.25;

    writeLongLesson();
    const QByteArray oldBytes = contentsOf(lessonFile("old.iwb"));
    writeLongLesson();
    const QString newLesson = lessonFile("new.iwb");
    QDir(folder.path()).mkdir("class");
    const QString target = folder.filePath("class/lesson.iwb");
    const auto restoreOldLesson = [&] {
        QFile::remove(target);
        fileWith(target, oldBytes);
    };

    // The time from the child's "saving" to its "saved", as it mostly is.
    std::vector<qint64> durations;
    QByteArray newBytes;
    for (int run = 0; run < 5; ++run) {
        restoreOldLesson();
        Saver saver(newLesson, target);
        ASSERT_TRUE(saver.says("saving"));
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(saver.says("saved"));
        durations.push_back(timer.nsecsElapsed() / 1000);
        ASSERT_TRUE(saver.ends());
        newBytes = contentsOf(target);
    }
    std::nth_element(durations.begin(), durations.begin() + 2, durations.end());
    const qint64 saveMicroseconds = durations[2];
    ASSERT_GT(newBytes.size(), 5'000'000);
    ASSERT_NE(newBytes, oldBytes);

    std::mt19937 random(20260726);
    std::uniform_real_distribution<double> moment(0, kBeyondTheEnd);
    int oldLessons = 0, newLessons = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        restoreOldLesson();
        Saver saver(newLesson, target);
        ASSERT_TRUE(saver.says("saving"));
        std::this_thread::sleep_for(
            std::chrono::microseconds(qint64(moment(random) * saveMicroseconds)));
        ASSERT_TRUE(saver.kill());

        const QByteArray bytes = contentsOf(target);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << bytes.size() << " bytes";
        (bytes == oldBytes ? oldLessons : newLessons)++;
        EXPECT_EQ(readLessonFile(target).error, "");

        // The new lesson is written to a file without a name, which a kill takes away. Only in
        // the few microseconds between naming it and putting it in the old one's place may a
        // kill leave it whole beside the old one.
        QStringList others = entriesOf(folder.filePath("class"));
        ASSERT_TRUE(others.removeOne("lesson.iwb"));
        for (const QString& name : qAsConst(others)) {
            const QString path = folder.filePath("class/" + name);
            EXPECT_THAT(name.toStdString(), testing::StartsWith("lesson.iwb."));
            EXPECT_TRUE(bytes == oldBytes && contentsOf(path) == newBytes);
            QFile::remove(path);
        }
    }
    // Otherwise the kills have missed the moment at which the new lesson takes the old one's place.
    EXPECT_GT(oldLessons, 0);
    EXPECT_GT(newLessons, 0);
}

/// A suite of its own, as a system that refuses it the small disk skips it.
class FullDiskTest : public LessonSafetyTest
{
};

TEST_F(FullDiskTest, SaveOntoAFullDiskIsReportedAndLeavesTheOldLessonWhole)
{
    const QString small = lessonFile("small.iwb");
    writeLongLesson();
    const QString large = lessonFile("large.iwb");
    const qint64 largeSize = QFileInfo(large).size();
    struct Case
    {
        const char* name;
        QString lesson;
        qint64 room; ///< on the disk, for the new lesson
    };
    // A small lesson fits in the file's buffer, and only meets the full disk at the last flush.
    const Case cases[] = {
        {"small lesson, full disk", small, 0},
        {"large lesson, full disk", large, 0},
        {"large lesson, room for half", large, largeSize / 2},
        {"large lesson, room for all but its end", large, largeSize - 8192},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SmallDisk disk(folder.filePath("stick"), 3 * largeSize);
        if (disk.refused())
            GTEST_SKIP() << "No small disk: the system allows this user no mount namespace ("
                         << disk.error().toStdString() << "). Run the tests as root to test this.";
        ASSERT_NE(disk.path(), "") << disk.error().toStdString();
        ASSERT_TRUE(document().openPath(test.lesson));
        ASSERT_TRUE(document().saveTo(disk.filePath("lesson.iwb")));
        const QByteArray before = contentsOf(disk.filePath("lesson.iwb"));
        writeLine();
        ASSERT_TRUE(disk.fill(test.room));

        dialogs.expectMessage();
        command(ActionId::SaveFile);
        ASSERT_TRUE(dialogs.isDone());
        EXPECT_THAT(dialogs.messages().last().toStdString(), HasSubstr(kNoSpace));
        // Closing the board asks to save; the save fails again, and so the board stays open.
        dialogs.expectMessage(QMessageBox::Save);
        dialogs.expectMessage();
        EXPECT_FALSE(document().askToSave());

        EXPECT_EQ(contentsOf(disk.filePath("lesson.iwb")), before);
        EXPECT_THAT(entriesOf(disk.path()), UnorderedElementsAre("lesson.iwb", "filler"));
        EXPECT_TRUE(document().hasUnsavedEdits());

        disk.empty();
        EXPECT_TRUE(document().saveFile());
        const LessonContent saved = readLessonFile(disk.filePath("lesson.iwb"));
        EXPECT_EQ(saved.error, "");
        EXPECT_EQ(saved.pages.size(), size_t(lesson().pageCount()));
    }
}

} // namespace

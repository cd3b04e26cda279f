/*
 * Ties the lesson to a path and an edited flag. Signals from the lesson and its pages set the
 * flag, and matchFile() clears it once the lesson and a file agree. New and Open first pass
 * mayLeaveLesson(), which may lead through askToSave() to saveFile() and saveTo(); a cancel or
 * failure there stops the command.
 */
#include "views/lesson/LessonDocument.h"

#include "foundation/CommandTable.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageScene.h"
#include "platform/FileDialogs.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonFile.h"

#include <QDateTime>
#include <QDir>
#include <QMessageBox>

namespace {
constexpr auto kLessonFilter = "Tabulo(*.iwb)";
}

// Pages are watched from the moment they join, so this must be constructed before the lesson gets
// its first page.
LessonDocument::LessonDocument(Lesson& lesson, QWidget* window)
    : QObject(window), m_lesson(lesson), m_window(window)
{
    const auto markEdited = [this] { m_edited = true; };
    connect(&lesson, &Lesson::pagesChanged, this, markEdited);
    connect(&lesson, &Lesson::pageJoined, this, [this, markEdited](PageScene* page) {
        connect(page, &PageScene::pageChanged, this, [markEdited](PageScene*, PageChanges what) {
            // Changes without the Kept flag leave the lesson unedited.
            if (what & PageChange::Kept)
                markEdited();
        });
    });
}

void LessonDocument::addCommands(CommandTable& commands)
{
    commands.add(ActionId::NewFile, [this] { newFile(); });
    commands.add(ActionId::OpenFile, [this] { openFile(); });
    commands.add(ActionId::SaveFile, [this] { saveFile(); });
}

void LessonDocument::newFile()
{
    if (!mayLeaveLesson())
        return;
    m_lesson.reset(Lesson::desktopViewSize());
    // Comes after reset(), whose pagesChanged() has just marked the lesson as edited. The empty
    // path makes the next save ask for a name.
    matchFile({});
}

void LessonDocument::openFile()
{
    if (!mayLeaveLesson())
        return;
    const QString path =
        platform::askOpenPath(m_window, uiText(588, "Open File"), QDir::homePath(), kLessonFilter);
    if (!path.isEmpty())
        openPath(path);
}

bool LessonDocument::openPath(const QString& path)
{
    // Read in full before reset(), so the open lesson stays as it is when reading fails.
    LessonContent content = readLessonFile(path);
    if (!content.error.isEmpty()) {
        showNotice(content.error);
        return false;
    }
    m_lesson.reset(content.viewSize, std::move(content.pages));
    matchFile(path);
    // A warning does not stop the opening: the lesson is already in place, and the result is still
    // true.
    if (!content.warning.isEmpty())
        showNotice(content.warning);
    return true;
}

bool LessonDocument::saveFile()
{
    // Asks for a path when the lesson has none, and also when its file has since been moved or
    // deleted.
    const QString path =
        QFileInfo(m_filePath).isFile()
            ? m_filePath
            : platform::askSavePath(m_window, uiText(ActionId::SaveFile, "Save File"),
                                    proposedPath(), kLessonFilter);
    return !path.isEmpty() && saveTo(path);
}

bool LessonDocument::saveTo(const QString& path)
{
    // Must come before the write, or text still in an editor would be left out of the file.
    emit aboutToSave();
    const QString error = writeLessonFile(path, m_lesson.viewSize(), m_lesson.pages());
    if (!error.isEmpty()) {
        showNotice(error);
        return false;
    }
    // Only a successful write clears the edited flag; after a failure the lesson still counts as
    // unsaved and keeps its former path.
    matchFile(path);
    return true;
}

bool LessonDocument::askToSave()
{
    QMessageBox question(QMessageBox::NoIcon, "Tabulo", uiText(540, "Are you save current file?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    question.setButtonText(QMessageBox::Save, "保存");
    question.setButtonText(QMessageBox::Discard, "不保存");
    question.setButtonText(QMessageBox::Cancel, "取消");
    question.setDefaultButton(QMessageBox::Save);
    // Escape and the box's own close button answer Cancel: a reflex must not discard the lesson.
    question.setEscapeButton(QMessageBox::Cancel);
    question.setToolTip("Tabulo");
    switch (question.exec()) {
    case QMessageBox::Save:
        // Cancelling the file dialog or failing to write gives false here too, so the caller keeps
        // the lesson open.
        return saveFile();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

QString LessonDocument::proposedPath()
{
    return QDir::homePath() + '/' + QDateTime::currentDateTime().toString("yyyy.MM.dd.hh.mm.ss");
}

bool LessonDocument::mayLeaveLesson()
{
    // Edits handed over now can still set m_edited, so the flag is tested only afterwards.
    emit aboutToSave();
    return !m_edited || askToSave();
}

// Call this last, when the lesson and the file at `path` hold the same; an empty path stands for a
// new lesson without a file.
void LessonDocument::matchFile(const QString& path)
{
    m_filePath = path;
    m_edited = false;
}

#pragma once

#include <QObject>

class CommandTable;
class Lesson;
class QWidget;

/// The lesson as a file: its path, whether it has been saved, and the questions and messages
/// around New, Open and Save. Nothing here loses an edit without asking.
class LessonDocument : public QObject
{
    Q_OBJECT

public:
    LessonDocument(Lesson& lesson, QWidget* window);

    void addCommands(CommandTable& commands);

    QString filePath() const { return m_filePath; }
    bool hasUnsavedEdits() const { return m_edited; }

    void newFile();
    void openFile();
    /// Asks nothing. A file that can't be read is reported, and changes nothing.
    bool openPath(const QString& path);

    /// False when the teacher cancelled or the file could not be written, which is reported.
    bool saveFile();
    /// The same, and on success `path` is the lesson's path.
    bool saveTo(const QString& path);

    /// Asks whether to save, don't save or cancel, and saves if so. False when the teacher
    /// cancelled, or wanted the lesson saved and it isn't, so it must stay open.
    bool askToSave();
    /// Whether the lesson may be closed or replaced now: asks only when it has changed since it
    /// was last opened or saved.
    bool mayLeaveLesson();

    /// Has the editors hand the edits that are still in them to their pages, as before a save.
    void collectEdits() { emit aboutToSave(); }

    /// A name made of the date and the time, in the home folder.
    static QString proposedPath();

signals:
    /// Edits that are still in an editor must reach their page now.
    void aboutToSave();

private:
    void matchFile(const QString& path);

    Lesson& m_lesson;
    QWidget* m_window;
    QString m_filePath;
    bool m_edited = false;
};

#pragma once

#include <QColor>
#include <QProcess>

class Installation;

/// The built program, driven from outside. Each step waits for its outcome, and is false when that
/// never came.
class RunningTabulo
{
public:
    static constexpr QRgb kBoardColor = qRgb(22, 84, 69);

    explicit RunningTabulo(const Installation& installation, const QStringList& arguments = {});
    /// `program` may also be a tool that starts Tabulo in its own place, such as setpriv.
    RunningTabulo(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment, const QString& folder);
    ~RunningTabulo();

    /// The board is up and has the keyboard.
    [[nodiscard]] bool showsBoard(const QColor& color = kBoardColor);
    /// Has the window manager close the board, which brings up the save question.
    [[nodiscard]] bool askToClose();
    /// Has the window manager close a board that holds no change, so nothing is asked.
    void close();
    /// Answers the save question with Save, which brings up the file dialog for a new lesson.
    [[nodiscard]] bool agreeToSaveNewLesson();
    /// It ends with status 0, so also without a finding of the sanitizers.
    [[nodiscard]] bool exitsCleanly();

private:
    QProcess m_process;
    qulonglong m_board = 0;
};

#pragma once

#include <QMessageBox>

#include <deque>
#include <functional>

/// Answers the modal dialogs that the code under test opens, in the order in which they were
/// expected. A dialog that nobody expects is cancelled and fails the test, with or without a
/// script; so does an expected one that has not come when the script ends.
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    Q_DISABLE_COPY_MOVE(DialogScript)

    /// Starts watching for dialogs; the tests' main calls it.
    static void install();

    void expectMessage(QMessageBox::StandardButton button = QMessageBox::Ok);
    void expectMessage(const QString& buttonText);
    /// Replacing a file brings up a further message, to be answered with Yes.
    void expectFile(const QString& path);
    void expectColor(const QColor& color);
    /// A text, an int or a double for a QInputDialog.
    void expectInput(const QVariant& value);
    /// A dialog of any kind.
    void expectAndCancel();

    /// `answer` works every dialog that no step expects, in place of failing the test.
    void answerOthersWith(std::function<void(QDialog&)> answer) { m_others = std::move(answer); }

    /// `answer` works the dialog and closes it.
    template <typename Dialog>
    void expect(std::function<void(Dialog&)> answer)
    {
        m_steps.push_back({&Dialog::staticMetaObject,
                           [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }});
    }

    /// The texts of the message boxes so far.
    const QStringList& messages() const { return m_messages; }
    /// Whether every expected dialog has come.
    bool isDone() const { return m_steps.empty(); }

private:
    class Watcher;

    struct Step
    {
        const QMetaObject* type;
        std::function<void(QDialog&)> answer;
    };

    bool answer(QDialog& dialog);

    DialogScript* m_outer;
    std::deque<Step> m_steps;
    std::function<void(QDialog&)> m_others;
    QStringList m_messages;
};

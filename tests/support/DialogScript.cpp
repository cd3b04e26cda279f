#include "support/DialogScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

DialogScript* currentScript = nullptr;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

std::string describe(const QDialog& dialog)
{
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return QString("%1 \"%2\"")
        .arg(dialog.metaObject()->className(), box ? box->text() : dialog.windowTitle())
        .toStdString();
}

} // namespace

class DialogScript::Watcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!dialog || !dialog->isModal())
            return false;

        QTimer::singleShot(0, dialog, [dialog, levelWhenShown = loopLevel()] {
            if (!dialog->isVisible() || (currentScript && currentScript->answer(*dialog)))
                return;
            // Only exec() holds the test up. A dialog that was merely shown is the test's to work.
            if (loopLevel() > levelWhenShown) {
                ADD_FAILURE() << "Unexpected " << describe(*dialog);
                dialog->reject();
            }
        });
        return false;
    }
};

DialogScript::DialogScript() : m_outer(std::exchange(currentScript, this)) {}

DialogScript::~DialogScript()
{
    currentScript = m_outer;
    for (const Step& step : m_steps)
        ADD_FAILURE() << "An expected " << step.type->className() << " never came";
}

void DialogScript::install()
{
    qApp->installEventFilter(new Watcher(qApp));
}

void DialogScript::expectMessage(QMessageBox::StandardButton button)
{
    expect<QMessageBox>([button](QMessageBox& box) {
        ASSERT_TRUE(box.button(button)) << "No such button in " << describe(box);
        box.button(button)->click();
    });
}

void DialogScript::expectMessage(const QString& buttonText)
{
    expect<QMessageBox>([buttonText](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == buttonText)
                return button->click();
        }
        ADD_FAILURE() << "No button " << qUtf8Printable(buttonText) << " in " << describe(box);
    });
}

void DialogScript::expectFile(const QString& path)
{
    expect<QFileDialog>([path](QDialog& dialog) {
        // selectFile() leaves the name alone while its field has the focus.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
        EXPECT_FALSE(dialog.isVisible()) << describe(dialog) << " refused " << qUtf8Printable(path);
    });
}

void DialogScript::expectColor(const QColor& color)
{
    expect<QColorDialog>([color](QColorDialog& dialog) {
        dialog.setCurrentColor(color);
        dialog.accept();
    });
}

void DialogScript::expectInput(const QVariant& value)
{
    expect<QInputDialog>([value](QInputDialog& dialog) {
        switch (dialog.inputMode()) {
        case QInputDialog::TextInput:
            dialog.setTextValue(value.toString());
            break;
        case QInputDialog::IntInput:
            dialog.setIntValue(value.toInt());
            break;
        case QInputDialog::DoubleInput:
            dialog.setDoubleValue(value.toDouble());
            break;
        }
        dialog.accept();
    });
}

void DialogScript::expectAndCancel()
{
    expect<QDialog>(&QDialog::reject);
}

bool DialogScript::answer(QDialog& dialog)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
        m_messages << box->text();
    if (m_steps.empty() || !m_steps.front().type->cast(&dialog)) {
        if (!m_others)
            return false;
        m_others(dialog);
        return true;
    }

    // Taken off first: the answer may open the next dialog.
    const Step step = std::move(m_steps.front());
    m_steps.pop_front();
    const QPointer<QDialog> alive(&dialog);
    step.answer(dialog);
    if (alive && dialog.isVisible() && testing::Test::HasFailure())
        dialog.reject();
    return true;
}

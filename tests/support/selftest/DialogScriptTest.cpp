/*
 * Tests the dialog script itself, through Qt's static functions that block until their dialog
 * closes. It relies on the watcher that the tests' main installs before any test runs.
 */
#include "support/DialogScript.h"
#include "support/Printers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

#include <gtest/gtest-spi.h>

TEST(DialogScriptTest, AnswersEachKindInTurn)
{
    const QString path = QDir::home().filePath("lesson.iwb");
    DialogScript dialogs;
    dialogs.expectMessage(QMessageBox::No);
    dialogs.expectFile(path);
    dialogs.expectAndCancel();
    dialogs.expectColor(Qt::red);
    dialogs.expectInput(7);

    EXPECT_EQ(QMessageBox::question(nullptr, {}, "Sure?"), QMessageBox::No);
    EXPECT_EQ(QFileDialog::getSaveFileName(), path);
    EXPECT_EQ(QFileDialog::getOpenFileName(), QString());
    EXPECT_EQ(QColorDialog::getColor(), QColor(Qt::red));
    EXPECT_EQ(QInputDialog::getInt(nullptr, {}, {}), 7);
    // Of the five dialogs only the message box leaves a text here.
    EXPECT_EQ(dialogs.messages(), QStringList{"Sure?"});
}

TEST(DialogScriptTest, SurpriseOrMissingDialogFailsInsteadOfHanging)
{
    // No script exists at this point, so this also shows that the watcher works without one.
    EXPECT_NONFATAL_FAILURE(QMessageBox::about(nullptr, {}, "Surprise"), "Surprise");
    // The temporary script dies at the end of the expression, and its destructor reports the
    // dialog that is still expected.
    EXPECT_NONFATAL_FAILURE(DialogScript().expectMessage(), "never came");
}

#include "platform/FileDialogs.h"

#include "support/DialogScript.h"
#include "support/Wait.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr char kStamp[] = "2016.07.26.14.05.09";

class FileDialogsTest : public testing::Test
{
protected:
    void touch(const QString& name) { QFile(m_folder.filePath(name)).open(QIODevice::WriteOnly); }

    QString askToSave()
    {
        return askSavePath(nullptr, "Save", m_folder.filePath(kStamp), "Tabulo(*.iwb);;png(*.png)");
    }

    static void type(QDialog& dialog, const QString& name)
    {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
    }

    QTemporaryDir m_folder;
    DialogScript m_script;
};

} // namespace

TEST_F(FileDialogsTest, SloppyFiltersShowTheirFilesInAnyLetterCase)
{
    for (const char* name : {"a.png", "B.JPG", "c.xlsx", "README"})
        touch(name);
    const std::pair<const char*, int> cases[] = {{"images(*.jpg;*.png;*.bmp;)", 2},
                                                 {"img(*.png *.jpg)", 2},
                                                 {"excel(*.xls;*.xlsx))", 1},
                                                 {"(*.*)", 4}};
    for (const auto& entry : cases) {
        m_script.expect<QFileDialog>([&](QFileDialog& dialog) {
            const auto* list = dialog.findChild<QListView*>("listView");
            EXPECT_TRUE(waitFor([&] {
                return list->model()->rowCount(list->rootIndex()) == entry.second;
            })) << entry.first;
            dialog.reject();
        });
        EXPECT_TRUE(askOpenPath(nullptr, "Open", m_folder.path(), entry.first).isEmpty());
    }
}

TEST_F(FileDialogsTest, SavedNameEndsInAnOfferedSuffix)
{
    const std::pair<QString, QString> cases[] = {
        {"1.2", "1.2.iwb"}, {"a.IWB", "a.IWB"}, {"a.png", "a.png"}};
    for (const auto& entry : cases) {
        m_script.expect<QDialog>([&](QDialog& dialog) {
            type(dialog, entry.first);
            dialog.accept();
        });
        EXPECT_EQ(askToSave(), m_folder.filePath(entry.second));
    }
}

TEST_F(FileDialogsTest, AnotherFileTypeKeepsTheWholeProposedName)
{
    m_script.expect<QDialog>([&](QDialog& dialog) {
        QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
        dialog.accept();
    });
    EXPECT_EQ(askToSave(), m_folder.filePath(kStamp) + ".png");
}

TEST_F(FileDialogsTest, OverwriteQuestionIsAboutTheFinalName)
{
    touch("1.2.iwb");
    m_script.expect<QDialog>([&](QDialog& dialog) {
        type(dialog, "1.2");
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            m_script.expectMessage(answer);
            dialog.accept();
            EXPECT_EQ(dialog.isVisible(), answer == QMessageBox::No);
        }
    });
    EXPECT_EQ(askToSave(), m_folder.filePath("1.2.iwb"));
    EXPECT_TRUE(m_script.messages().value(0).contains("1.2.iwb"));
}

TEST_F(FileDialogsTest, DialogWithoutParentBelongsToTheFullScreenBoard)
{
    QWidget board;
    board.showFullScreen();
    m_script.expect<QDialog>([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowHandle()->transientParent(), board.windowHandle());
        dialog.reject();
    });
    EXPECT_TRUE(askToSave().isEmpty());
}

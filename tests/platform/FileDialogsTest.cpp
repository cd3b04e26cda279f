#include "platform/FileDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr char kStamp[] = "2016.07.26.14.05.09";

template <typename Dialog, typename Action>
void whenOpen(Action action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        action(*dialog);
    });
}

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
        whenOpen<QFileDialog>([&](QFileDialog& dialog) {
            const auto* list = dialog.findChild<QListView*>("listView");
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return list->model()->rowCount(list->rootIndex()) == entry.second; }, 30000))
                << entry.first;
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
        whenOpen<QDialog>([&](QDialog& dialog) {
            type(dialog, entry.first);
            dialog.accept();
        });
        EXPECT_EQ(askToSave(), m_folder.filePath(entry.second));
    }
}

TEST_F(FileDialogsTest, AnotherFileTypeKeepsTheWholeProposedName)
{
    whenOpen<QDialog>([](QDialog& dialog) {
        QTest::keyClick(dialog.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
        dialog.accept();
    });
    EXPECT_EQ(askToSave(), m_folder.filePath(kStamp) + ".png");
}

TEST_F(FileDialogsTest, OverwriteQuestionIsAboutTheFinalName)
{
    touch("1.2.iwb");
    whenOpen<QDialog>([](QDialog& dialog) {
        type(dialog, "1.2");
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            whenOpen<QMessageBox>([answer](QMessageBox& box) {
                EXPECT_TRUE(box.text().contains("1.2.iwb"));
                box.button(answer)->click();
            });
            dialog.accept();
            EXPECT_EQ(dialog.isVisible(), answer == QMessageBox::No);
        }
    });
    EXPECT_EQ(askToSave(), m_folder.filePath("1.2.iwb"));
}

TEST_F(FileDialogsTest, DialogWithoutParentBelongsToTheFullScreenBoard)
{
    QWidget board;
    board.showFullScreen();
    whenOpen<QDialog>([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowHandle()->transientParent(), board.windowHandle());
        dialog.reject();
    });
    EXPECT_TRUE(askToSave().isEmpty());
}

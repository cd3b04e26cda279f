/*
 * Tests the main window the way a teacher works it: tool bar, window modes, settings, skins,
 * Escape, dock and helper programs. Input arrives as actions, mouse clicks or keys, and the
 * outcome is read back from the widgets, the pen settings, the lesson or the configuration file.
 * Where an action opens a dialog, its answer is handed to the dialog script first, because the
 * action does not return until the dialog is closed. Tests on closing count the window's closed
 * signal.
 */
#include "app/WindowFixture.h"

#include "app/Skins.h"
#include "shell/dock/ResPannel.h"
#include "shell/settings/AboutDlg.h"
#include "shell/settings/BaseConfig.h"
#include "shell/settings/TmyConfig.h"
#include "support/FileContents.h"
#include "support/Pointing.h"
#include "views/lesson/LessonDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

class WhiteBoardTest : public WindowFixture
{
protected:
    QAbstractButton* button(const QString& name) const
    {
        // "pen" finds the widget named "toolButton_pen". The name has to exist, as findChild gives
        // null otherwise and callers use the result directly.
        return window.findChild<QAbstractButton*>("toolButton_" + name);
    }

    /// Through the window, so that it reaches whatever lies on top there.
    void press(const QString& name)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          button(name)->mapTo(&window, button(name)->rect().center()));
    }

    /// A press and a release, as a teacher's key gives them.
    void escape()
    {
        QTest::keyPress(&view, Qt::Key_Escape);
        QTest::keyRelease(&view, Qt::Key_Escape);
    }

    static QVariant setting(const QString& key)
    {
        // Reads through a new QSettings object each time; a key that is not there gives an invalid
        // value, which turns into an empty string.
        return QSettings(configPath(), QSettings::IniFormat).value(key);
    }
};

} // namespace

TEST_F(WhiteBoardTest, ToolbarAndBoardFollowEachOther)
{
    // Two presses on the pen bring up its panel, and only then can the colour and width buttons in
    // it be clicked.
    for (const char* name : {"pen", "pen", "pencolor3", "penwidth9"})
        press(name);
    EXPECT_EQ(view.currentPage()->settings().penColor, QColor(Qt::red));
    EXPECT_EQ(view.currentPage()->settings().penWidth, 9);
    EXPECT_TRUE(view.hasFocus());

    // A click on the board puts the open panel away.
    click(view, {50, 50});
    EXPECT_FALSE(button("penwidth9")->isVisible());

    press("select");
    EXPECT_TRUE(button("select")->isChecked());
    press("pen");
    // The other direction: a tool chosen by an action, not by its button, must still release the
    // pen button.
    window.actionClicked(ActionId::Select);
    EXPECT_FALSE(button("pen")->isChecked());

    press("newpage");
    // The new page is shown at once, as 2 of 2. This button steps back one page, so the text ends
    // as "1/2".
    press("last");
    EXPECT_EQ(button("pageIndex2")->text(), "1/2");
}

TEST_F(WhiteBoardTest, ToolbarIsShownWithTheFullScreenBoardOnly)
{
    const QWidget& toolbar = *window.mainToolbar();
    emit view.boardVisibilityWanted(false);
    EXPECT_FALSE(window.isVisible() || toolbar.isVisible());
    emit view.boardVisibilityWanted(true);
    EXPECT_TRUE(window.isFullScreen() && toolbar.isVisible());

    window.actionClicked(ActionId::EditMode);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_FALSE(toolbar.isVisible());
    // The window is maximized already, so the same action takes it back to its normal size.
    window.actionClicked(ActionId::MaximizeWindow);
    EXPECT_FALSE(window.isMaximized());
    window.actionClicked(ActionId::FullScreenMode);
    EXPECT_TRUE(window.isFullScreen() && toolbar.isVisible());
    window.actionClicked(ActionId::MinimizeWindow);
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(WhiteBoardTest, OnlyAcceptedSettingsReachThePen)
{
    const QSignalSpy retranslated(&window, &WhiteBoard::retranslate);
    // Rejected has to come first: it shows the width staying at 2, which could not be told once
    // the accepted round has made it 4.
    for (const auto result : {QDialog::Rejected, QDialog::Accepted}) {
        dialogs.expect<BaseConfig>([result](BaseConfig& dialog) {
            dialog.findChildren<QComboBox*>().last()->setCurrentIndex(3);
            dialog.done(result);
        });
        window.actionClicked(ActionId::Settings);
        EXPECT_EQ(tools.settings().penWidth, result == QDialog::Accepted ? 4 : 2);
    }
    // Two dialogs, one signal: the rejected one must not set off a retranslation.
    EXPECT_EQ(retranslated.size(), 1);
}

TEST_F(WhiteBoardTest, DialogsTakeTheKeyboardAndEscapeClosesThemAlone)
{
    const auto escape = [this](QDialog& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, 30'000));
        QTest::keyPress(&dialog, Qt::Key_Escape);
        // The dialog closes on the press, so the release of the same key lands on the board. The
        // board must not take it for an Escape of its own and close.
        QTest::keyRelease(&view, Qt::Key_Escape);
    };
    dialogs.expect<AboutDlg>(escape);
    window.actionClicked(ActionId::About);
    dialogs.expect<TmyConfig>(escape);
    window.actionClicked(ActionId::CustomizeToolbar);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WhiteBoardTest, SkinIsAppliedAndRemembered)
{
    for (const auto& [id, name] : {std::pair{ActionId::SkinPlain, "custom"},
                                   {ActionId::SkinBlue, "custom_blue"},
                                   {ActionId::SkinPink, "custom_pink"},
                                   {ActionId::SkinOrange, "custom_orange"},
                                   {ActionId::SkinGreen, "custom_green"}}) {
        const QString path = QString(":/UI/%1.qss").arg(name);
        window.actionClicked(id);
        // A skin that cannot be found must leave both the stored path and the style sheet of the
        // skin before it.
        applySkin(":/no such skin");
        EXPECT_EQ(setting("BaseConfig/skin").toString(), path);
        EXPECT_TRUE(qApp->styleSheet() == contentsOf(path));
    }
    // Clears the style sheet as if the program had just started; green was the last skin chosen,
    // so green must come back.
    qApp->setStyleSheet({});
    applyStoredSkin();
    EXPECT_TRUE(qApp->styleSheet() == contentsOf(":/UI/custom_green.qss"));
}

TEST_F(WhiteBoardTest, EscapeClosesAnUntouchedBoardAtOnceAndClearsTheWorkingFolder)
{
    const QSignalSpy closed(&window, &WhiteBoard::closed);
    fileWith(tempPath() + "clip.wav", "sound");
    // No answer is lined up, since an unchanged lesson closes without a question.
    escape();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(QFile::exists(tempPath() + "clip.wav"));
}

TEST_F(WhiteBoardTest, ReflexEscapesNeverThrowALessonAway)
{
    const QSignalSpy closed(&window, &WhiteBoard::closed);
    // Looks up the current page on each call, because New and Open replace the pages.
    const auto strokes = [this] { return view.currentPage()->objects().size(); };
    drag(view, pointsAlong({300, 300}, {700, 300}));
    ASSERT_EQ(strokes(), 1);

    // Escape and the box's close button cancel; so does Cancel, for New and Open as well.
    const std::pair<ActionId, std::function<void(QMessageBox&)>> cancels[] = {
        {ActionId::Exit, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {ActionId::Exit, [](QMessageBox& box) { box.close(); }},
        {ActionId::NewFile, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {ActionId::OpenFile, [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }},
    };
    for (const auto& [id, cancel] : cancels) {
        dialogs.expect<QMessageBox>(cancel);
        window.actionClicked(id);
        // Shows that the question really came up; without this, a command that did nothing at all
        // would pass too.
        ASSERT_TRUE(dialogs.isDone());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(strokes(), 1);
    }
    dialogs.expect<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    // One Escape asks, and the Escape sent to the box cancels, so a key struck twice loses
    // nothing.
    escape();
    EXPECT_EQ(closed.size(), 0);

    // Straight after a save, and after an open, there is nothing to ask.
    const QTemporaryDir folder;
    const QString path = folder.filePath("lesson.iwb");
    ASSERT_TRUE(view.document().saveTo(path));
    window.actionClicked(ActionId::NewFile);
    EXPECT_EQ(strokes(), 0);
    dialogs.expectFile(path);
    window.actionClicked(ActionId::OpenFile);
    EXPECT_EQ(strokes(), 1);
    // Looking through the lesson changes nothing in it.
    for (const ActionId id :
         {ActionId::ReplayPlay, ActionId::ReplayStop, ActionId::NextPage, ActionId::PreviousPage})
        window.actionClicked(id);
    // Closes without a question only if the replay and the page turning left the lesson marked as
    // unchanged.
    escape();
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(WhiteBoardTest, EscapeClosesAnOpenPanelBeforeTheBoard)
{
    const QSignalSpy closed(&window, &WhiteBoard::closed);
    // The stroke makes the lesson worth asking about. Each Escape then closes one layer: the pen
    // panel, the dock, and only at the third the board, after the question.
    drag(view, pointsAlong({300, 300}, {700, 300}));
    press("pen");
    press("pen");
    ASSERT_TRUE(button("penwidth9")->isVisible());
    escape();
    EXPECT_FALSE(button("penwidth9")->isVisible());

    window.actionClicked(ActionId::ToggleDock);
    escape();
    EXPECT_FALSE(window.findChild<ResPannel*>()->isVisible());
    EXPECT_EQ(closed.size(), 0);

    dialogs.expectMessage(QMessageBox::Discard);
    escape();
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(WhiteBoardTest, DockFloatsOnRequestLeavesWithTheBoardAndIsDockedInEditMode)
{
    const auto* dock = window.findChild<ResPannel*>();
    EXPECT_FALSE(dock->isVisible());
    window.actionClicked(ActionId::ToggleDock);
    EXPECT_TRUE(dock->isVisible() && dock->isFloating());

    // The dock goes when the board is hidden and returns with it, without being asked for again.
    for (const bool visible : {false, true}) {
        emit view.boardVisibilityWanted(visible);
        EXPECT_EQ(dock->isVisible(), visible);
    }

    window.actionClicked(ActionId::EditMode);
    EXPECT_TRUE(dock->isVisible() && !dock->isFloating());
    window.actionClicked(ActionId::FullScreenMode);
    // Having been docked in edit mode does not carry over: full screen starts with the dock
    // hidden, though it floated there before.
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(WhiteBoardTest, ExternalProgramsStartFromTheProgramFolder)
{
    // The second program lies in this subfolder. If the folder is there already, mkdir merely
    // returns false.
    QDir(appDir()).mkdir("Qv");
    for (const auto& [id, name, arguments] :
         {std::tuple{ActionId::CharacterStrokes, "/Glyphtrace", "trivolkapemu"},
          {ActionId::RemoteControl, "/Qv/Fernlink3", ""}}) {
        window.actionClicked(id); // not installed: no message
        const QString program = appDir() + name;
        // The script writes its arguments to a ".new" file and then renames it, so the wait below
        // cannot find ".ran" half written.
        fileWith(program, "#!/bin/sh\necho \"$*\" >\"$0.new\"; mv \"$0.new\" \"$0.ran\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        window.actionClicked(id);
        ASSERT_TRUE(waitFor([&] { return QFile::exists(program + ".ran"); }));
        EXPECT_EQ(contentsOf(program + ".ran").trimmed(), arguments);
        // Both files go, so that a later run begins with the program not installed and cannot take
        // an old ".ran" for a new start.
        QFile::remove(program);
        QFile::remove(program + ".ran");
    }
}

/*
 * Drives the board by numbered commands, by Shift with a letter and by touches on a faked frame,
 * then checks pages, tools and window state. Commands are posted as window messages to the window
 * found by its title, and a text posted last tells by its arrival that the batch has run. The
 * frame tests wait on the state the fake shares with them.
 */
#include "app/WindowFixture.h"

#include "platform/WindowMessages.h"
#include "support/frame/FakeFrame.h"

#include <QSignalSpy>

using platform::MessageNumber;

namespace {

class RemoteCommandsTest : public WindowFixture
{
protected:
    /// Returns once the commands have run, which the text that follows them shows.
    void remote(std::initializer_list<qint64> commands)
    {
        // A fresh spy starts empty, so a text from an earlier batch cannot end this wait too
        // early.
        const QSignalSpy texts(&window, &WhiteBoard::textReceived);
        const platform::WindowHandle board = platform::findWindow("Tabulo");
        for (const qint64 command : commands)
            ASSERT_TRUE(platform::postMessage(board, {MessageNumber::RemoteCommand, command}));
        ASSERT_TRUE(platform::postMessage(board, {MessageNumber::CopyData, 0, 0, "你好"}));
        ASSERT_TRUE(waitFor([&] { return !texts.isEmpty(); }));
        EXPECT_EQ(texts.first().first().toString(), "你好");
    }

    QColor pageColor() const { return view.currentPage()->background().backgroundColor(); }
};

/// The frame is there before the window starts.
class BezelKeysTest : protected FakeFrame, public WindowFixture
{
};

} // namespace

TEST_F(RemoteCommandsTest, AddAndTurnPages)
{
    // One page to begin with and three added make 4. The last number is 9 once cut to 32 bits, so
    // losing its upper half would add a fifth page.
    remote({8, 9, 10, 0, 21, -1, (1LL << 32) + 9});
    EXPECT_EQ(lesson.pageCount(), 4);
    remote({6, 6});
    EXPECT_EQ(pageColor(), QColor(0, 70, 15));
    remote({7});
    EXPECT_EQ(pageColor(), QColor(Qt::black));

    // The tool mode belongs to a page: the command changes the page in view and leaves the first
    // one with its pencil.
    remote({2});
    EXPECT_EQ(view.currentPage()->toolMode(), ToolMode::FreeMove);
    EXPECT_EQ(lesson.pages().first()->toolMode(), ToolMode::Pencil);
}

TEST_F(RemoteCommandsTest, ChooseAPencil)
{
    const std::tuple<int, QColor, int> pencils[] = {
        {18, Qt::blue, 2}, {20, Qt::blue, 6},  {17, Qt::black, 6},  {120, Qt::red, 6},
        {19, Qt::red, 2},  {122, Qt::blue, 2}, {121, Qt::black, 2},
    };
    for (const auto& [command, color, width] : pencils) {
        // Moves off the pencil first, so that each round shows the command itself choosing it.
        tools.setToolMode(ToolMode::Select);
        remote({command});
        EXPECT_EQ(tools.toolMode(), ToolMode::Pencil) << command;
        EXPECT_EQ(tools.settings().penColor, color) << command;
        EXPECT_EQ(tools.settings().penWidth, width) << command;
    }
}

TEST_F(RemoteCommandsTest, EraserGivesWayToTheToolBeforeIt)
{
    tools.setToolMode(ToolMode::Highlighter);
    remote({123});
    tools.setToolMode(ToolMode::ObjectEraser);
    // An eraser is in hand already, so this must neither change it nor remember it, or 124 would
    // bring back an eraser.
    remote({123});
    EXPECT_EQ(tools.toolMode(), ToolMode::ObjectEraser);
    remote({124});
    EXPECT_EQ(tools.toolMode(), ToolMode::Highlighter);
}

TEST_F(RemoteCommandsTest, WorkTheWindow)
{
    const QSignalSpy toggled(&window, &WhiteBoard::menusToggled);
    remote({125, 11});
    EXPECT_EQ(toggled.size(), 1);
    EXPECT_FALSE(window.isMinimized());

    window.enterEditMode();
    RemoteCommands commands(window);
    commands.shortcut(11);
    EXPECT_TRUE(window.isMinimized());
    commands.shortcut(11);
    EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
}

TEST_F(RemoteCommandsTest, ShiftAndALetterTypedOnTheBoardIsACommand)
{
    QTest::keyClick(&view, Qt::Key_J);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_V, Qt::Key_Z, Qt::Key_J})
        QTest::keyClick(&view, key, Qt::ShiftModifier);
    // Ctrl with Shift must add no page, nor must the plain J typed first.
    QTest::keyClick(&view, Qt::Key_J, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(lesson.pageCount(), 3);
    EXPECT_EQ(pageColor(), QColor(Qt::black));

    // Sent to the window, not the view: from index 2 the three keys end one page back.
    QTest::keyClick(&window, Qt::Key_Up);
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(lesson.currentIndex(), 1);
}

TEST_F(BezelKeysTest, WorkTheBoardAndCloseIt)
{
    ASSERT_TRUE(waitFor([this] { return state->open; }));
    for (const int zone : {10, 26, 11, 1, 18}) // two white pages, one back, no tool, select
        touch(zone);
    // Select comes from the last zone touched, so the pages are checked once the touches before it
    // have had their turn.
    ASSERT_TRUE(waitFor([this] { return tools.toolMode() == ToolMode::Select; }));
    EXPECT_EQ(lesson.pageCount(), 3);
    EXPECT_EQ(lesson.currentIndex(), 1);

    dialogs.expectMessage(QMessageBox::Discard);
    touch(15);
    EXPECT_TRUE(waitFor([this] { return !window.isVisible(); }));
    EXPECT_FALSE(state->open);
}

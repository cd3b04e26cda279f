/*
 * Works the text window as a user would, by keyboard, buttons, mouse, pen and finger, and checks
 * what reaches the page. `InsertText` opens the window for a new text, which becomes an object
 * when the window closes, while a double click on a text opens it for editing in place.
 * Handwritten strokes go to the board's view and come back as characters in the window. They are
 * read some time after the pen is up, so the tests poll with `reads` instead of comparing at once.
 */
#include "EntryFixture.h"
#include "pages/history/PageHistory.h"
#include "support/Fingers.h"
#include "views/entry/TextInput.h"
#include "views/lesson/LessonDocument.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QProcess>
#include <QTextEdit>

namespace {

class TextWindowTest : public EntryFixture
{
protected:
    TextInput& window() const { return *view.findChild<TextInput*>(); }
    QTextEdit* editor() const { return window().findChild<QTextEdit*>(); }
    // Finds the action by its object name, which must exist, since the result is used unchecked.
    void press(const char* button) { window().findChild<QAction*>(button)->trigger(); }

    // A click at the text's centre followed by the double-click event and its release, the order
    // in which Qt reports a double click. Select mode comes first, so that the clicks do not draw.
    void edit(const TextObject* text)
    {
        command(ActionId::Select);
        const QPointF point = text->sceneRect().center();
        click(view, point);
        sendMouse(view, QEvent::MouseButtonDblClick, point);
        sendMouse(view, QEvent::MouseButtonRelease, point);
    }

    // Shifts the strokes by (100, 600) and sends them through the view's native window, so they
    // reach whatever widget would get a real pen there.
    void write(const QList<QPolygon>& strokes)
    {
        for (const QPolygon& stroke : strokes)
            dragOn(view, stroke.translated(100, 600));
    }

    bool reads(const QString& text)
    {
        return waitFor([&] { return window().plainText() == text; });
    }
};

using HandwritingTest = TextWindowTest;

QPolygon line(std::initializer_list<QPoint> points)
{
    return QVector<QPoint>(points);
}

// A horizontal and a vertical stroke that cross in the middle. Both need three points, because the
// finger test uses them as press, move and release.
const QList<QPolygon> kTen{line({{0, 100}, {100, 100}, {200, 100}}),
                           line({{100, 0}, {100, 100}, {100, 200}})};
// Two strokes for T, three for H and two for E, side by side from x = 0 to x = 245.
const QList<QPolygon> kTheWord{
    line({{0, 0}, {70, 0}}),      line({{35, 0}, {35, 100}}),
    line({{95, 0}, {95, 100}}),   line({{95, 50}, {155, 50}}),
    line({{155, 0}, {155, 100}}), line({{245, 0}, {185, 0}, {185, 100}, {245, 100}}),
    line({{185, 50}, {235, 50}})};

TEST_F(TextWindowTest, TypedTextIsPlacedAtTheWindowAsOneUndoStep)
{
    command(ActionId::InsertText);
    // Closed with nothing in it, the window must leave no empty object behind.
    window().close();
    EXPECT_TRUE(page().objects().isEmpty());

    command(ActionId::InsertText);
    // `xdotool` types into whichever window has the focus, so the keys would go astray before
    // this.
    ASSERT_TRUE(waitFor([&] { return editor()->hasFocus(); }));
    ASSERT_EQ(QProcess::execute("xdotool", {"type", "abc"}), 0);
    ASSERT_TRUE(reads("abc"));
    // Leaves "ab". Bold is pressed after the letters were typed, yet the "a" is expected bold
    // below, so it applies to text that is already there.
    press("bacespace");
    press("textbold");
    press("enter_alt");
    view.handInText("<i>");
    // Read while the window is still open, as the text is expected at this corner, 10 higher.
    const QPoint corner = view.viewport()->mapFromGlobal(window().pos());
    window().close();

    ASSERT_EQ(page().objects().size(), 1);
    EXPECT_EQ(lastText()->document()->toPlainText(), "ab\n<i>");
    const QTextCharFormat format = lastText()->document()->find("a").charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(lastText()->document()->defaultFont().pointSize(), 16);
    EXPECT_EQ(lastText()->rect().topLeft(), view.mapToScene(corner) - QPointF(0, 10));
    EXPECT_EQ(page().toolMode(), ToolMode::Select);
    EXPECT_EQ(window().plainText(), "");
    command(ActionId::Undo);
    EXPECT_TRUE(page().objects().isEmpty());
}

TEST_F(TextWindowTest, DoubleClickEditsInPlaceAndKeepsTheLook)
{
    const TextObject* text = addText("<font color=red>Hi</font>");
    const QRectF before = text->rect();
    edit(text);
    // The keys follow "Hi", so editing begins at the end of the text. The object on the page grows
    // with each key, before the window is closed.
    QTest::keyClicks(editor(), " to all of you");
    EXPECT_EQ(text->document()->toPlainText(), "Hi to all of you");
    EXPECT_EQ(text->document()->find("H").charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(text->rect().height(), before.height());
    // Over three times as wide at the same height: the text stays on one line instead of wrapping.
    EXPECT_GT(text->rect().width(), 3 * before.width());

    window().close();
    EXPECT_EQ(page().objects().size(), 1);
    EXPECT_EQ(text->document()->toPlainText(), "Hi to all of you");
    EXPECT_EQ(window().plainText(), "");
}

TEST_F(TextWindowTest, WindowLetsGoOfATextThatIsDeleted)
{
    TextObject* text = addText("gone");
    edit(text);
    ASSERT_TRUE(window().isVisible());
    page().editor().deleteObjects({text});
    // After a deletion the window may take a moment to go. After the lesson's reset below it must
    // be gone at once.
    EXPECT_TRUE(waitFor([&] { return !window().isVisible(); }));

    edit(addText("gone with its lesson"));
    lesson().reset(lesson().viewSize());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(page().objects().isEmpty());
}

TEST_F(TextWindowTest, TextFromAnotherProgramLandsOnTheBoardAsItWasSent)
{
    // The characters <, & and the line break would be changed if the text were taken for HTML.
    view.handInText("x < y && y < z\nso x < z");
    ASSERT_EQ(page().objects().size(), 1);
    EXPECT_EQ(lastText()->document()->toPlainText(), "x < y && y < z\nso x < z");
    command(ActionId::Undo);
    EXPECT_TRUE(page().objects().isEmpty());
}

TEST_F(TextWindowTest, SavingTakesTheTextThatIsStillInTheWindow)
{
    command(ActionId::InsertText);
    // The window is left open on purpose, so `saveTo` itself has to bring the text onto the page.
    view.handInText("not lost");
    const QString path = folder.filePath("a.iwb");
    ASSERT_TRUE(view.document().saveTo(path));
    ASSERT_TRUE(view.document().openPath(path));
    ASSERT_TRUE(lastText());
    EXPECT_EQ(lastText()->document()->toPlainText(), "not lost");
}

TEST_F(TextWindowTest, TitleBarMovesAndCornerResizes)
{
    command(ActionId::InsertText);
    ASSERT_TRUE(waitFor([&] { return window().isActiveWindow(); }));
    // Sends press, move and release to `grip`. The local point stays the same throughout and only
    // the global position changes by `distance`, so the window has to go by the global one.
    const auto pull = [&](QWidget* grip, const QPoint& point, const QPoint& distance) {
        const QPoint start = grip->mapToGlobal(point);
        for (const auto type :
             {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point,
                              type == QEvent::MouseButtonPress ? start : start + distance,
                              Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(grip, &event);
        }
    };
    const QRect start = window().geometry();
    pull(window().menuBar(), {200, 10}, {30, 40});
    EXPECT_TRUE(waitFor([&] { return window().geometry() == start.translated(30, 40); }));
    // Two pixels inside the bottom left corner. The window already stands 30 right and 40 down, so
    // its left edge goes to 30 - 50 = -20 and its bottom to 40 + 60 = 100, while top and right
    // stay at 40 and 30.
    pull(&window(), {2, start.height() - 2}, {-50, 60});
    EXPECT_TRUE(waitFor([&] { return window().geometry() == start.adjusted(-20, 40, 30, 100); }));
}

TEST_F(HandwritingTest, HanziAndEnglishArriveInTheWindowAndNotOnThePage)
{
    // With the pencil chosen, strokes that the window did not claim would end up as ink on the
    // page.
    command(ActionId::Pencil);
    command(ActionId::InsertText);
    write(kTen);
    ASSERT_TRUE(reads("十")) << window().plainText().toStdString();

    auto* languages = window().findChild<QComboBox*>("languageCombo");
    // Moves on to the next language. What is read now is added after the first character.
    QTest::keyClick(languages, Qt::Key_Down);
    write(kTheWord);
    EXPECT_TRUE(reads("十THE")) << window().plainText().toStdString();
    EXPECT_TRUE(page().objects().isEmpty());
}

TEST_F(HandwritingTest, FingerWritesAndClosingReadsTheLastInk)
{
    command(ActionId::Pencil);
    command(ActionId::InsertText);
    for (const QPolygon& stroke : kTen) {
        QWindow* screen = view.windowHandle();
        // Each of these temporaries sends its event when it is destroyed at the end of the
        // statement, so press, move and release arrive as three events.
        QTest::touchEvent(screen, Fingers::device()).press(0, stroke[0] + QPoint(100, 600), screen);
        QTest::touchEvent(screen, Fingers::device()).move(0, stroke[1] + QPoint(100, 600), screen);
        QTest::touchEvent(screen, Fingers::device())
            .release(0, stroke[2] + QPoint(100, 600), screen);
    }
    // There is no wait for the reading here: closing must still turn the ink into text.
    window().close();
    ASSERT_EQ(page().objects().size(), 1);
    ASSERT_TRUE(lastText());
    EXPECT_EQ(lastText()->document()->toPlainText(), "十");
}

TEST_F(HandwritingTest, ClosingInEditModeGivesTheBoardItsInputBack)
{
    edit(addText("old", {900, 800}));
    // The window is already open on the old text when the command for a new one comes.
    command(ActionId::InsertText);
    window().close();
    command(ActionId::Pencil);
    write({kTen.first()});
    // The old text and the new stroke: the pencil's ink goes to the page again.
    EXPECT_EQ(page().objects().size(), 2);
}

TEST_F(HandwritingTest, MissingModelCostsOnlyHandwriting)
{
    const QByteArray folders = qgetenv("XDG_DATA_DIRS");
    // Hides the models only while the command opens the window, and is put back straight after. No
    // language is then on offer.
    qputenv("XDG_DATA_DIRS", folder.path().toUtf8());
    command(ActionId::InsertText);
    qputenv("XDG_DATA_DIRS", folders);
    EXPECT_EQ(window().findChild<QComboBox*>("languageCombo")->count(), 0);
    // Leaves nothing in the window, while typing works as before.
    write(kTen);
    QTest::keyClicks(editor(), "typed");
    window().close();
    ASSERT_TRUE(lastText());
    EXPECT_EQ(lastText()->document()->toPlainText(), "typed");
}

} // namespace

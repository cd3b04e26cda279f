/*
 * Each step takes one random action on the window, and from time to time the lesson is saved and
 * opened again. Setup collects the commands that may be drawn and the files to offer, and installs
 * a callback for dialogs, since an open dialog can hold up the step that caused it. All choices
 * come from one generator, so adding, removing or reordering a draw changes everything that
 * follows it for the same seed. Every helper has to leave the pointer and fingers up for the next
 * step.
 */
#include "app/WindowFixture.h"

#include "foundation/widgets/ActionIndex.h"
#include "support/FileContents.h"
#include "support/Fingers.h"
#include "support/Pointing.h"
#include "views/lesson/LessonDocument.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <random>
#include <unordered_set>

// A pupil at the board: thousands of random commands, strokes, touches, keys, menus and dialog
// answers drawn from one seed. TABULO_MONKEY_SEED and TABULO_MONKEY_STEPS choose another run; a
// failure names the seed and the step, so that the run can be repeated.

namespace {

constexpr unsigned kDefaultSeed = 1;
constexpr int kDefaultSteps = 4000;
constexpr int kStepsBetweenRoundTrips = 250;
constexpr int kDragWatchMs = 500;

// An unset variable, an empty one, a negative number or text such as "12x" gives the fallback; 0
// is taken as it is.
unsigned fromEnvironment(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

/// Commands that leave the board for good, hand it to another program, or reach the network.
const std::unordered_set<ActionId> kLeavesTheBoard{
    ActionId::Exit,
    ActionId::CloseWindow,
    ActionId::MinimizeWindow,
    ActionId::Print,
    ActionId::Manual,
    ActionId::CharacterStrokes,
    ActionId::RemoteControl,
    ActionId::RecordScreen,
    ActionId::PptLecture,
    ActionId::ImportWord,
    ActionId::ImportExcel,
    ActionId::ImportPpt,
    ActionId::PhoneQrCode,
    ActionId::PhoneAppDownload,
    ActionId::RemoteClientDownload,
    ActionId::CreateClassroom,
    ActionId::JoinClassroom,
    ActionId::TransparentAnnotation,
    ActionId::SplitScreen,
};

/// Commands that a teacher uses all the time, drawn more often than the rest.
constexpr ActionId kEveryday[] = {
    ActionId::Undo,        ActionId::Redo,   ActionId::NextPage, ActionId::PreviousPage,
    ActionId::NewPage,     ActionId::Select, ActionId::Pencil,   ActionId::ObjectEraser,
    ActionId::PointEraser, ActionId::Delete, ActionId::Copy,     ActionId::Paste,
};

/// The tool bar's buttons for those commands.
const QStringList kButtonsThatLeave{
    "toolButton_word",         "toolButton_excel",   "toolButton_ppt",      "toolButton_record",
    "toolButton_doublescreen", "toolButton_pptpage", "toolButton_phone",    "toolButton_classroom",
    "toolButton_menuPrint",    "toolButton_menuHep", "toolButton_menuExit", "toolButton_mini",
};

// One page is upright, 595 by 842, and the other lies on its side.
constexpr char kTwoPagePdf[] = "%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
                               "2 0 obj <</Type/Pages/Count 2/Kids[3 0 R 4 0 R]>> endobj\n"
                               "3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>> endobj\n"
                               "4 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 842 595]>> endobj\n"
                               "trailer <</Root 1 0 R>>\n%%EOF\n";

constexpr Qt::Key kKeys[] = {Qt::Key_Delete, Qt::Key_Left,    Qt::Key_Right, Qt::Key_Up,
                             Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Down,  Qt::Key_A,
                             Qt::Key_Return, Qt::Key_Space};

class MonkeyTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        makeFiles();
        for (const CommandTable* table : {&window.commands(), &view.commands()}) {
            for (const ActionId id : table->ids()) {
                // A command found in both tables is kept once, or it would be drawn twice as
                // often. The vector keeps the tables' order, so the same draw picks the same
                // command.
                if (kLeavesTheBoard.count(id) == 0
                    && std::find(m_commands.begin(), m_commands.end(), id) == m_commands.end())
                    m_commands.push_back(id);
            }
        }
        dialogs.answerOthersWith([this](QDialog& dialog) { answer(dialog); });
        // A timer also fires inside a nested event loop, where the step that is stuck in it can't
        // act.
        QObject::connect(&m_dragWatch, &QTimer::timeout, &m_dragWatch, [this] { endWebDrag(); });
        m_dragWatch.start(kDragWatchMs);
    }

    void TearDown() override
    {
        // The callback holds this object, so it is taken away before the window is torn down.
        dialogs.answerOthersWith({});
        WindowFixture::TearDown();
    }

    // Seeded when the test object is made. The generator's numbers are fixed by the C++ standard
    // but the distributions' results aren't, so a seed repeats a run only with the same standard
    // library.
    std::mt19937 random{fromEnvironment("TABULO_MONKEY_SEED", kDefaultSeed)};

    // From 0 to count - 1. The count must be at least 1, so lists that may be empty are checked
    // before anyOf draws from them.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    template <typename T, size_t N>
    T any(const T (&table)[N])
    {
        return table[below(N)];
    }

    template <typename List>
    auto anyOf(const List& list)
    {
        return list.at(below(list.size()));
    }

    // A point in the part of the scene now in view, so it follows any zoom or scrolling.
    QPointF anywhere()
    {
        const QRectF page = view.mapToScene(view.viewport()->rect()).boundingRect();
        return {page.left() + below(int(page.width())), page.top() + below(int(page.height()))};
    }

    // Each coordinate moves by -reach to reach - 1: a reach of 40 gives -40 to 39.
    QPointF near(const QPointF& point, int reach)
    {
        return point + QPointF(below(2 * reach) - reach, below(2 * reach) - reach);
    }

    void step();
    void roundTrip();

    QString lessonPath() const { return m_folder.filePath("lesson.iwb"); }

private:
    void makeFiles();
    void answer(QDialog& dialog);
    void answerFile(QFileDialog& dialog);
    void workPopUpMenu();
    void closeStrayWindows();
    void write();
    void touch();
    void handleSomething();
    void pressAButton();
    void interrupt();
    void endWebDrag();

    QTemporaryDir m_folder;
    QStringList m_files;
    std::vector<ActionId> m_commands;
    Fingers m_fingers{view};
    QTimer m_dragWatch;
};

void MonkeyTest::makeFiles()
{
    // Runs the first argument as a program and the rest as its arguments, with the output path
    // last. A failed ASSERT leaves only this lambda, and the file isn't offered.
    const auto make = [this](const QString& name, const QStringList& arguments) {
        const QString path = m_folder.filePath(name);
        ASSERT_EQ(QProcess::execute(arguments.first(), arguments.mid(1) << path), 0);
        m_files << path;
    };
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(m_folder.filePath("picture.png")));
    ASSERT_TRUE(picture.save(m_folder.filePath("picture.jpg")));
    m_files << m_folder.filePath("picture.png") << m_folder.filePath("picture.jpg");
    make("clip.mp4", {"ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                      "testsrc=duration=1:size=160x120:rate=10", "-pix_fmt", "yuv420p"});
    make("tone.wav", {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=duration=1"});
    m_files << m_folder.filePath("pages.pdf");
    fileWith(m_files.last(), kTwoPagePdf);
    m_files << m_folder.filePath("notes.txt");
    fileWith(m_files.last(), "not a lesson");
    // Offered from the start, though roundTrip is what first writes it; until then the path names
    // no file.
    m_files << lessonPath();
}

void MonkeyTest::answer(QDialog& dialog)
{
    // Pressing a button may destroy the dialog, so it is looked at again only through this
    // pointer.
    const QPointer<QDialog> alive(&dialog);
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        answerFile(*files);
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const QList<QAbstractButton*> buttons = box->buttons();
        if (!buttons.isEmpty())
            anyOf(buttons)->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
        // Text, whole number and decimal are all set without asking which one the dialog wants.
        // The numbers run from -5 to 14 and from -50 to 149.9, so negative ones come up too.
        input->setTextValue(chance(0.5) ? QString("Aa 1") : QString());
        input->setIntValue(below(20) - 5);
        input->setDoubleValue(below(2000) / 10.0 - 50);
        chance(0.8) ? input->accept() : input->reject();
    } else if (auto* colors = qobject_cast<QColorDialog*>(&dialog)) {
        colors->setCurrentColor(QColor::fromRgb(random() & 0xffffff));
        colors->accept();
    } else {
        // A teacher presses what is there, and Escape when that leaves the dialog open.
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                buttons << button;
        }
        // Up to three presses, ended early when one of them destroys the dialog.
        for (int presses = below(4); presses > 0 && alive && !buttons.isEmpty(); --presses)
            anyOf(buttons)->click();
    }
    // Whatever the branches above did, a dialog still open is dismissed, or its step would never
    // go on.
    if (alive && dialog.isVisible())
        dialog.reject();
}

void MonkeyTest::answerFile(QFileDialog& dialog)
{
    if (chance(0.3))
        return dialog.reject();
    // Saving picks among three names, so later saves meet files that exist. Opening takes any
    // file, whatever kind the dialog asked for.
    const QString path = dialog.acceptMode() == QFileDialog::AcceptSave
                             ? m_folder.filePath(QString("saved %1").arg(below(3)))
                             : anyOf(m_files);
    // This is the name field inside Qt's own file dialog; a native dialog of the platform has no
    // such child.
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // QFileDialog makes accept protected. The call through QDialog is allowed and, being virtual,
    // still runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept();
}

void MonkeyTest::workPopUpMenu()
{
    // The limit keeps menus that open further menus from holding a step for ever.
    for (int depth = 0; depth < 4; ++depth) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QList<QAction*> actions;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()
                && kLeavesTheBoard.count(ActionIndex::idOf(action)) == 0)
                actions << action;
        }
        // After closing, the next pass looks again, as a parent menu may still be open.
        if (actions.isEmpty() || chance(0.2)) {
            menu->close();
            continue;
        }
        QAction* chosen = anyOf(actions);
        if (chosen->menu()) {
            menu->setActiveAction(chosen);
            // popup returns at once, unlike exec, so the next pass finds the sub-menu as the
            // active popup.
            chosen->menu()->popup(menu->mapToGlobal(menu->actionGeometry(chosen).topRight()));
            continue;
        }
        // Closed first, so that a dialog opened by the action doesn't come up beneath a menu that
        // holds the mouse.
        menu->close();
        chosen->trigger();
    }
}

void MonkeyTest::closeStrayWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Spares the main window, its tool bar, menus and windows that have a parent.
        if (widget->isVisible() && !widget->parentWidget() && widget != &window
            && widget != window.mainToolbar() && !qobject_cast<QMenu*>(widget))
            widget->close();
    }
    // A command may have hidden the window or taken it out of full screen, and later steps need it
    // back.
    if (!window.isVisible() || !window.isFullScreen())
        window.actionClicked(ActionId::FullScreenMode);
}

void MonkeyTest::write()
{
    // A random walk of 1 to 30 points, each near the one before, so it looks like a stroke and not
    // like scattered jumps.
    QList<QPointF> points{anywhere()};
    for (int i = below(30); i > 0; --i)
        points << near(points.last(), 40);
    const Qt::MouseButton button = chance(0.1) ? Qt::RightButton : Qt::LeftButton;
    sendMouse(view, QEvent::MouseButtonPress, points.first(), button);
    for (const QPointF& point : points.mid(1))
        sendMouse(view, QEvent::MouseMove, point, button);
    sendMouse(view, QEvent::MouseButtonRelease, points.last(), button);
}

void MonkeyTest::touch()
{
    const QPointF start = anywhere();
    switch (below(3)) {
    case 0:
        m_fingers.tap(start);
        break;
    case 1:
        m_fingers.drag(start, near(start, 200));
        break;
    default:
        // Two fingers, or a palm's worth, that move apart or together.
        Fingers::Places places;
        // Two to four fingers, all put down near the same start.
        for (int finger = 0, count = 2 + below(3); finger < count; ++finger)
            places.insert(finger, near(start, 60));
        m_fingers.put(places);
        for (int moves = 1 + below(6); moves > 0; --moves) {
            // Each finger moves on its own, so the hand spreads, closes or shifts by chance.
            for (QPointF& place : places)
                place = near(place, 25);
            m_fingers.put(places);
        }
        // Fingers left down would turn the next step's touch into part of this one.
        m_fingers.liftAll();
    }
}

/// A drag that the web engine began from a link or a picture waits in a loop of its own for the
/// button's release, which these events, sent one after the other, would only send once it ended.
/// Its cursor gives it away.
void MonkeyTest::endWebDrag()
{
    // Null when no override cursor is set, which is the usual case.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    const Qt::CursorShape dragShapes[] = {Qt::DragCopyCursor, Qt::DragMoveCursor,
                                          Qt::DragLinkCursor, Qt::ForbiddenCursor};
    if (cursor
        && std::find(std::begin(dragShapes), std::end(dragShapes), cursor->shape())
               != std::end(dragShapes))
        sendMouse(view, QEvent::MouseButtonRelease,
                  view.mapToScene(view.viewport()->rect().center()));
}

/// Any button on the tool bar, its panels, the dock or a window of the board, as a finger would.
void MonkeyTest::pressAButton()
{
    QList<QAbstractButton*> buttons;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // Buttons in dialogs are left out because answer presses those.
        if (button && button->isVisible() && button->isEnabled()
            && !qobject_cast<QDialog*>(button->window())
            && !kButtonsThatLeave.contains(button->objectName()))
            buttons << button;
    }
    if (!buttons.isEmpty())
        QTest::mouseClick(anyOf(buttons), Qt::LeftButton);
}

/// Grabs an object of the page where its handles and edges are, or double-clicks it.
void MonkeyTest::handleSomething()
{
    const QList<QGraphicsItem*> items = view.currentPage()->items();
    // With nothing to grab, a stroke is drawn instead, which may give later steps something.
    if (items.isEmpty())
        return write();
    const QRectF bounds = anyOf(items)->sceneBoundingRect();
    // The centre, the four corners and a spot 15 above the top edge.
    const QPointF spots[] = {bounds.center(),      bounds.topLeft(),
                             bounds.topRight(),    bounds.bottomLeft(),
                             bounds.bottomRight(), QPointF(bounds.center().x(), bounds.top() - 15)};
    const QPointF from = near(spots[below(std::size(spots))], 4);
    if (chance(0.2)) {
        sendMouse(view, QEvent::MouseButtonPress, from);
        sendMouse(view, QEvent::MouseButtonRelease, from);
        sendMouse(view, QEvent::MouseButtonDblClick, from);
        sendMouse(view, QEvent::MouseButtonRelease, from);
        return;
    }
    drag(view, pointsAlong(from, near(from, 150), 1 + below(8)));
}

/// A command, a page turn or a second hand while the pen or a finger is still down.
void MonkeyTest::interrupt()
{
    const QPointF from = anywhere();
    // Chosen once, because press, moves and release must come from the same device.
    const bool finger = chance(0.4);
    if (finger)
        m_fingers.put({{0, from}});
    else
        sendMouse(view, QEvent::MouseButtonPress, from);
    for (int i = 0; i < 3; ++i) {
        const QPointF to = near(from, 60);
        finger ? m_fingers.put({{0, to}}) : sendMouse(view, QEvent::MouseMove, to);
    }
    window.actionClicked(chance(0.5) ? any(kEveryday) : anyOf(m_commands));
    // Lets work that the command has queued run while the pointer is still down.
    QCoreApplication::processEvents();
    // Reckoned from the old starting point even if the command has turned the page, so the release
    // may reach a page that never had the press.
    const QPointF last = near(from, 80);
    if (finger) {
        m_fingers.put({{0, last}});
        m_fingers.liftAll();
    } else {
        sendMouse(view, QEvent::MouseMove, last);
        sendMouse(view, QEvent::MouseButtonRelease, last);
    }
}

void MonkeyTest::step()
{
    // An open menu is dealt with first, as it would take the events meant for the board.
    workPopUpMenu();
    // Cases that share a body set how often it is drawn: strokes 3 times in 15, commands, objects
    // and buttons twice each. Only 14 reaches the default, which just waits.
    switch (below(15)) {
    case 0:
    case 1:
        window.actionClicked(anyOf(m_commands));
        break;
    case 2:
        window.actionClicked(any(kEveryday));
        break;
    case 3:
    case 4:
    case 5:
        write();
        break;
    case 6:
        touch();
        break;
    case 7:
        click(view, anywhere(), chance(0.5) ? Qt::RightButton : Qt::LeftButton);
        break;
    case 8: {
        const Qt::KeyboardModifiers modifiers = chance(0.3) ? Qt::ControlModifier : Qt::NoModifier;
        // No widget may have the focus, for example after a window was closed; the key then goes
        // to the board.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &view,
                        any(kKeys), modifiers);
        break;
    }
    case 9:
    case 10:
        handleSomething();
        break;
    case 11:
        interrupt();
        break;
    case 12:
    case 13:
        pressAButton();
        break;
    default:
        QTest::qWait(below(60));
    }
    QCoreApplication::processEvents();
    if (chance(0.3))
        closeStrayWindows();
}

/// What is saved opens again, with as many pages.
void MonkeyTest::roundTrip()
{
    // Windows left open by earlier steps are closed before the lesson is replaced.
    closeStrayWindows();
    LessonDocument& document = view.document();
    const int pages = lesson.pageCount();
    ASSERT_TRUE(document.saveTo(lessonPath()));
    // The run goes on with the lesson as it was read back, so a loss on saving or loading carries
    // into later steps.
    ASSERT_TRUE(document.openPath(lessonPath()));
    ASSERT_EQ(lesson.pageCount(), pages);
}

} // namespace

TEST_F(MonkeyTest, BoardSurvivesAPupilAndItsLessonStillOpens)
{
    // Read again just for the message. It must use the same name and default as the generator's
    // own seed, or a failure would name the wrong one.
    const unsigned seed = fromEnvironment("TABULO_MONKEY_SEED", kDefaultSeed);
    const int steps = int(fromEnvironment("TABULO_MONKEY_STEPS", kDefaultSteps));
    for (int i = 1; i <= steps; ++i) {
        // Lives until the end of this pass and is added to any failure reported in it, also from
        // within the helpers.
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << i);
        step();
        // Counting from 1 puts the first round trip after step 250, not before anything has been
        // drawn.
        if (i % kStepsBetweenRoundTrips == 0)
            roundTrip();
        // A failed ASSERT in a helper leaves only that helper, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
    // Covers the steps since the last round trip when their number isn't a multiple of 250. With
    // the default 4000 steps it is the 17th.
    roundTrip();
    EXPECT_TRUE(window.isVisible());
}

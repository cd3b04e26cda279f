#include "shell/toolbar/MainToolbar.h"

#include "elements/strokes/PenKinds.h"
#include "pages/tools/ToolFactory.h"
#include "shell/toolbar/FigurePanel.h"
#include "shell/toolbar/MorePanel.h"
#include "shell/toolbar/SelectionFrame.h"
#include "support/DialogScript.h"
#include "support/FileContents.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QTemporaryDir>
#include <QToolButton>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Buttons and the numbers of their commands.
using Commands = std::vector<std::pair<const char*, int>>;
const Commands kClosingCommands = {
    {"select", 49},         {"undo", 21},         {"last", 72},          {"pageIndex2", 404},
    {"pageIndex1", 404},    {"next", 73},         {"menuOpen", 3},       {"menuImport", 6},
    {"menuExport", 7},      {"menuSave", 4},      {"menuSaveAs", 5},     {"menuPrint", 8},
    {"menuHep", 134},       {"menuAbout", 136},   {"menuExit", 10},      {"eraserObj", 231},
    {"eraserBmpB", 233},    {"eraserBmpS", 232},  {"eraserImage", 235},  {"eraserClear", 150},
    {"whitePage", 91},      {"imagePage", 94},    {"screenPage", 95},    {"text", 101},
    {"image", 100},         {"tuchuan", 106},     {"flash", 107},        {"video", 108},
    {"tabel", 104},         {"sound", 109},       {"weblinker", 103},    {"3d", 460},
    {"word", 461},          {"excel", 462},       {"ppt", 463},          {"freemove", 50},
    {"undo1", 21},          {"redo", 22},         {"playback", 242},     {"screenlock", 128},
    {"record", 118},        {"searchlight", 111}, {"curtain", 112},      {"magnifyingglass", 113},
    {"screencapture", 355}, {"pagecapture", 354}, {"camera", 119},       {"doublescreen", 129},
    {"mathinput", 122},     {"ruler", 114},       {"protractor", 115},   {"compass", 116},
    {"triangles", 117},     {"pptpage", 123},     {"menuSettings", 131}, {"videoeditor", 125},
    {"phone", 396},         {"classroom", 392},
};
const Commands kOtherCommands = {
    {"mini", 124},    {"zoomin", 78},    {"zoomout", 79},   {"pen1", 191},     {"pen2", 193},
    {"pen3", 192},    {"pen4", 194},     {"pen5", 195},     {"pen6", 196},     {"pen7", 197},
    {"pen8", 199},    {"line1", 251},    {"line2", 252},    {"line3", 253},    {"line4", 254},
    {"line5", 255},   {"line6", 256},    {"figure1", 211},  {"figure2", 214},  {"figure3", 213},
    {"figure4", 216}, {"figure5", 215},  {"figure6", 217},  {"figure7", 218},  {"figure8", 228},
    {"figure9", 223}, {"figure10", 224}, {"figure11", 225}, {"figure12", 226}, {"figure13", 227},
    {"pen9", 201},
};

QString describe(int number)
{
    return QString::number(number);
}
QString describe(ActionId id)
{
    return describe(int(id));
}
QString describe(const QColor& color)
{
    return color.name();
}

QString describe(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    return QString("%1px %2")
        .arg(image.width())
        .arg(qHashBits(image.constBits(), image.sizeInBytes()));
}

struct Click
{
    QString button;
    QString sends;
    bool closesPanels = false;
};

std::vector<Click> everyPlainClick()
{
    std::vector<Click> clicks;
    for (const auto& [button, id] : kClosingCommands)
        clicks.push_back({button, "action " + describe(id), true});
    for (const auto& [button, id] : kOtherCommands)
        clicks.push_back({button, "action " + describe(id)});
    // The lists above pin the numbers of today's buttons; one that came later to a table has its
    // button too.
    const auto addLater = [&clicks](const char* name, ActionId id, bool closesPanels) {
        const QString button = QString(name).remove("toolButton_");
        if (std::none_of(clicks.begin(), clicks.end(),
                         [&button](const Click& click) { return click.button == button; }))
            clicks.push_back({button, "action " + describe(id), closesPanels});
    };
    for (const ToolKind& kind : toolKinds())
        addLater(kind.name, kind.id, true);
    for (const PenKind& pen : penKinds())
        addLater(pen.button, pen.action, false);
    for (const auto& rows : {MainToolbar::listRows(), MorePanel::commandRows()}) {
        for (const ButtonRow& row : rows) {
            for (const CommandButton& entry : row)
                addLater(entry.name, entry.id, true);
        }
    }
    for (const ButtonRow& row : FigurePanel::kindRows()) {
        for (const CommandButton& entry : row)
            addLater(entry.name, entry.id, false);
    }

    const auto numbers = [&](const QString& prefix, const QList<int>& values,
                             const QString& sends) {
        for (const int value : values)
            clicks.push_back({prefix + describe(value), sends.arg(value)});
    };
    const QList<int> percents{10, 20, 30, 50, 60, 70, 90, 100};
    numbers("penwidth", {1, 2, 3, 5, 7, 9, 11, 13, 15, 20}, "penWidth %1");
    numbers("pen_trans", percents, "penTrans %1");
    numbers("figure_width", {1, 2, 3, 5, 9, 15, 20, 30}, "figureWidth %1, lineWidth %1");
    numbers("figure_trans", percents, "figureTrans %1, lineTrans %1");

    // Buttons numbered from 1; "-" skips a number.
    const auto series = [&](const QString& prefix, const QString& values, auto sends) {
        int number = 0;
        for (const QString& value : values.split(' ')) {
            ++number;
            if (value != "-")
                clicks.push_back(
                    {prefix + describe(number), sends(value), prefix.startsWith("page")});
        }
    };
    const auto text = [](const QString& form) {
        return [form](const QString& value) { return form.arg(value); };
    };
    const auto picture = [](const QString& signal, const QString& file, int size = 0) {
        return [=](const QString& value) {
            const QPixmap full(":/UI/new/" + file.arg(value));
            EXPECT_FALSE(full.isNull());
            return signal
                   + describe(size ? full.scaledToWidth(size, Qt::SmoothTransformation) : full);
        };
    };
    series("pen_style", "281 282 283 284 285", text("action %1"));
    series("figure_style", "465 466 467 468 469", text("action %1"));
    series("pencolor", "000000 ffffff ff0000 ffff00 0000ff 00ff00 aa55ff aa557f d8ffde",
           text("penColor #%1"));
    series("figure_color", "000000 ffffff ff0000 ffff00 0000ff 00ff00 aa557f aa55ff d8ffde",
           text("figureColor #%1, lineColor #%1"));
    series("page_color", "e1e1e1 ffffff 333333 0f271e 0e634e 165445 009cae 009b80",
           text("pageColor #%1"));
    series("obj", "1 10 2 - 3 4 5 6 7 8 9", picture("stamp ", "objpen%1.png", 24));
    series("texture", "1 10 17 18 2 3 5 6 7 9", picture("texture ", "texture%1.bmp", 24));
    series("page_img", "1 2 3 4 5 6 7 8", picture("pageImage ", "bb%1.png"));
    return clicks;
}

class MainToolbarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        record(&MainToolbar::actionClicked, "action");
        record(&MainToolbar::changePenColor, "penColor");
        record(&MainToolbar::changePenTuxture, "texture");
        record(&MainToolbar::changePenObject, "stamp");
        record(&MainToolbar::changePenWidth, "penWidth");
        record(&MainToolbar::changePenTrans, "penTrans");
        record(&MainToolbar::changeFigureColor, "figureColor");
        record(&MainToolbar::changeFigureWidth, "figureWidth");
        record(&MainToolbar::changeFigureTrans, "figureTrans");
        record(&MainToolbar::changeLineColor, "lineColor");
        record(&MainToolbar::changeLineWidth, "lineWidth");
        record(&MainToolbar::changeLineTrans, "lineTrans");
        record(&MainToolbar::changePageColor, "pageColor");
        record(&MainToolbar::changePageImage, "pageImage");
        board.setFixedSize(1366, 768);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board, 30'000));
    }

    template <typename Value>
    void record(void (MainToolbar::*signal)(Value), const QString& name)
    {
        QObject::connect(&bar, signal,
                         [this, name](Value value) { sent << name + ' ' + describe(value); });
    }

    QToolButton* button(const QString& name) const
    {
        auto* found = bar.findChild<QToolButton*>("toolButton_" + name);
        if (!found)
            throw std::invalid_argument("No button " + name.toStdString());
        return found;
    }

    /// What the click sends at once.
    QString click(const QString& name)
    {
        sent.clear();
        QTest::mouseClick(button(name), Qt::LeftButton);
        return sent.join(", ");
    }

    QWidget* panel(const QString& name) const { return bar.findChild<QWidget*>("label_" + name); }

    QStringList openPanels() const
    {
        QStringList names;
        for (const char* name : {"menu", "pen", "figure", "eraser", "more", "newpage"}) {
            if (panel(name)->isVisible())
                names << name;
        }
        return names;
    }

    bool isFramed(const QString& name) const
    {
        const QWidget* row = button(name)->parentWidget();
        const auto* frame = row->findChild<SelectionFrame*>({}, Qt::FindDirectChildrenOnly);
        return frame->isVisible() && frame->geometry().contains(button(name)->geometry());
    }

    DialogScript dialogs;
    QWidget board;
    MainToolbar bar{&board};
    QStringList sent;
};

} // namespace

TEST_F(MainToolbarTest, EveryButtonSendsWhatItStandsFor)
{
    // These open panels and dialogs, and have the tests below.
    QStringList tested{"memu",         "more",           "pen",
                       "figure",       "eraser",         "newpage",
                       "pencolor10",   "figure_color10", "page_color_more",
                       "page_img_more"};
    for (const Click& expected : everyPlainClick()) {
        SCOPED_TRACE(qPrintable(expected.button));
        click("more");
        click(expected.button);
        ASSERT_TRUE(waitFor([&] { return !sent.isEmpty(); }));
        EXPECT_EQ(sent.join(", "), expected.sends);
        EXPECT_EQ(openPanels().isEmpty(), expected.closesPanels);
        tested << expected.button;
    }
    EXPECT_EQ(tested.size(), bar.findChildren<QToolButton*>().size());
}

TEST_F(MainToolbarTest, FirstClickChoosesAToolSecondOpensItsPanelThirdClosesIt)
{
    EXPECT_THAT(openPanels(), IsEmpty());
    for (const auto& [name, id] :
         Commands{{"pen", 190}, {"figure", 214}, {"eraser", 230}, {"newpage", 180}}) {
        SCOPED_TRACE(name);
        const bool isTool = name != QString("newpage");
        EXPECT_EQ(click(name), "action " + describe(id));
        EXPECT_EQ(button(name)->isChecked(), isTool);
        EXPECT_THAT(openPanels(), IsEmpty());
        EXPECT_EQ(click(name), "");
        EXPECT_THAT(openPanels(), ElementsAre(name));
        EXPECT_EQ(click(name), "action " + describe(id));
        EXPECT_EQ(openPanels().isEmpty(), isTool);
    }
    EXPECT_FALSE(button("pen")->isChecked());

    click("line1");
    EXPECT_EQ(click("figure"), "action 251");
    bar.resetToolSelection();
    EXPECT_FALSE(button("figure")->isChecked());
    EXPECT_EQ(click("figure"), "action 251");
}

TEST_F(MainToolbarTest, HoldingAToolLeavesItsPanelOpen)
{
    for (const char* state : {"another tool was current", "it was current"}) {
        SCOPED_TRACE(state);
        bool repeated = false;
        const QObject context;
        QObject::connect(button("eraser"), &QToolButton::clicked, &context,
                         [&] { repeated = true; });
        QTest::mousePress(button("eraser"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return repeated; }));
        QTest::mouseRelease(button("eraser"), Qt::LeftButton);
        EXPECT_THAT(openPanels(), ElementsAre("eraser"));
        bar.hidePopups();
    }
    EXPECT_THAT(sent, ElementsAre("action 230"));
}

TEST_F(MainToolbarTest, PanelsFitASmallScreenAndOnlyPlatesTakeInput)
{
    const QRegion bars =
        QRegion(panel("left")->geometry()) + panel("mid")->geometry() + panel("right")->geometry();
    EXPECT_EQ(bars.boundingRect(), QRect(0, 698, 1366, 70));

    for (const char* name : {"memu", "pen", "figure", "eraser", "more", "newpage"}) {
        SCOPED_TRACE(name);
        click(name);
        if (openPanels().isEmpty())
            click(name);
        const QWidget* open = panel(openPanels().value(0));
        ASSERT_TRUE(open);
        EXPECT_TRUE(board.rect().contains(open->geometry()));
        EXPECT_FALSE(bars.intersects(open->geometry()));
        EXPECT_TRUE(bar.mask() == bars + open->geometry());
        for (const QToolButton* shown : bar.findChildren<QToolButton*>()) {
            if (!shown->isVisible())
                continue;
            SCOPED_TRACE(qPrintable(shown->objectName()));
            EXPECT_EQ(board.childAt(shown->mapTo(&board, shown->rect().center())), shown);
            EXPECT_EQ(shown->size(),
                      shown->size().expandedTo(shown->sizeHint().boundedTo(shown->maximumSize())));
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
        }
        bar.hidePopups();
        EXPECT_TRUE(bar.mask() == bars);
    }
}

TEST_F(MainToolbarTest, PenKindShowsItsInksAndTheLastChoiceIsFramed)
{
    click("pen");
    click("pen");
    for (const auto& [kind, ink] :
         {std::pair{"pen7", "obj2"}, {"pen4", "texture2"}, {"pen9", "pencolor3"}}) {
        EXPECT_FALSE(button(ink)->isVisible());
        click(kind);
        click(ink);
        EXPECT_TRUE(button(ink)->isVisible());
        EXPECT_TRUE(isFramed(kind) && isFramed(ink)) << kind;
    }
    EXPECT_FALSE(isFramed("pen4"));

    dialogs.expectAndCancel();
    click("pencolor10");
    EXPECT_TRUE(isFramed("pencolor3"));
    dialogs.expectColor(Qt::cyan);
    click("pencolor10");
    EXPECT_FALSE(isFramed("pencolor3"));
}

TEST_F(MainToolbarTest, DialogsSendTheChoiceAndNothingWhenCancelled)
{
    for (const Click& expected : {Click{"pencolor10", "penColor #123456"},
                                  {"figure_color10", "figureColor #123456"},
                                  {"page_color_more", "pageColor #123456"}}) {
        dialogs.expectAndCancel();
        EXPECT_EQ(click(expected.button), "");
        dialogs.expectColor("#123456");
        EXPECT_EQ(click(expected.button), expected.sends);
    }

    const QTemporaryDir folder;
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    picture.save(folder.filePath("red.png"));
    dialogs.expectFile(folder.filePath("red.png"));
    EXPECT_EQ(click("page_img_more"), "pageImage " + describe(picture));

    fileWith(folder.filePath("broken.png"), "no picture");
    dialogs.expectFile(folder.filePath("broken.png"));
    dialogs.expectMessage();
    EXPECT_EQ(click("page_img_more"), "");
    dialogs.expectAndCancel();
    EXPECT_EQ(click("page_img_more"), "");
}

TEST_F(MainToolbarTest, FingerPressesAButtonWhileAnotherIsOnTheBoard)
{
    QWidget page(&board);
    page.setAttribute(Qt::WA_AcceptTouchEvents);
    page.resize(board.size());
    page.lower();
    page.show();

    QTouchDevice* screen = QTest::createTouchDevice();
    QWindow* window = board.windowHandle();
    const QPoint undo = button("undo")->mapTo(&board, button("undo")->rect().center());
    QTest::touchEvent(window, screen).press(0, {100, 100}, window);
    QTest::touchEvent(window, screen).stationary(0).press(1, undo, window);
    QTest::touchEvent(window, screen).stationary(0).release(1, undo, window);
    QTest::touchEvent(window, screen).release(0, {100, 100}, window);
    QTest::touchEvent(window, screen).press(0, undo, window);
    QTest::touchEvent(window, screen).release(0, undo, window);
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(sent, ElementsAre("action 21", "action 21"));
}

#include "foundation/Folders.h"
#include "foundation/widgets/ListWidgetEx.h"
#include "foundation/widgets/ToolbarEx.h"
#include "shell/dock/AttributeLib.h"
#include "shell/dock/ResPannel.h"
#include "shell/dock/ResourcesLib.h"
#include "shell/dock/WebLib.h"
#include "support/BoardFixture.h"
#include "support/LoopbackWebServer.h"
#include "support/Wait.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeView>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {
class DockTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        dock.resize(300, 500);
        dock.show();
    }

    template <typename Panel>
    Panel* open(ActionId tab)
    {
        dock.findChild<ToolbarEx*>()->findAction(tab)->trigger();
        return dock.findChild<Panel*>();
    }

    ResPannel dock{view};
};
} // namespace

TEST_F(DockTest, TitleBarWidensNarrowsAndHidesTheDock)
{
    QWidget* bar = dock.titleBarWidget();
    const auto press = [bar](int fromRight) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->rect().right() - fromRight, 10});
    };
    press(30);
    EXPECT_EQ(dock.minimumWidth(), view.width() - 100);
    press(49);
    EXPECT_LT(dock.minimumWidth(), 300);
    press(29);
    EXPECT_FALSE(dock.isVisible());
}

TEST_F(DockTest, AttributesActOnTheCurrentPageAndACancelledColourChangesNothing)
{
    auto* panel = open<AttributeLib>(ActionId::AttributeTab);
    EXPECT_EQ(open<AttributeLib>(ActionId::AttributeTab), panel);
    const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    const PageBackground& background = page().background();
    const QColor before = background.backgroundColor();
    dialogs.expectAndCancel();
    buttons.first()->click();
    EXPECT_EQ(background.backgroundColor(), before);
    dialogs.expectColor(Qt::blue);
    buttons.first()->click();
    EXPECT_EQ(background.backgroundColor(), QColor(Qt::blue));

    QGroupBox* grid = panel->findChildren<QGroupBox*>().last();
    auto* alpha = panel->findChild<QComboBox*>();
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(alpha, Qt::Key_3);
    dialogs.expectColor(Qt::red);
    buttons.last()->click();
    EXPECT_TRUE(background.isGridVisible());
    EXPECT_EQ(background.gridPen().color(), QColor(255, 0, 0, 76));

    const QList<QSlider*> spacings = panel->findChildren<QSlider*>();
    ASSERT_THAT(spacings, testing::SizeIs(2));
    EXPECT_EQ(spacings.first()->geometry().left(), spacings.last()->geometry().left());

    command(ActionId::NewWhitePage);
    EXPECT_FALSE(grid->isChecked());
    command(ActionId::PreviousPage);
    EXPECT_EQ(alpha->currentText(), "30 %");

    auto* dotted = panel->findChildren<QRadioButton*>().last();
    dotted->click();
    EXPECT_EQ(background.gridPen().style(), Qt::DotLine);
    command(ActionId::NextPage);
    QPen dashed = page().background().gridPen();
    dashed.setStyle(Qt::DashLine);
    page().background().setGridPen(dashed);
    command(ActionId::PreviousPage);
    command(ActionId::NextPage);
    EXPECT_TRUE(dotted->isChecked()); // a style it doesn't offer is no reason to claim solid
}

TEST_F(DockTest, LibraryListsAnAddedFolderAndHandsPresentationsToTheLecture)
{
    QDir(folder.path()).mkpath("Maths/Year 3");
    for (const char* name : {"b.pptx", "A.png", "c.WMF"})
        QFile(folder.filePath("Maths/Year 3/") + name).open(QIODevice::WriteOnly);

    auto* panel = open<ResourcesLib>(ActionId::ResourcesTab);
    const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    dialogs.expectFile(folder.filePath("Maths"));
    buttons.first()->click();
    EXPECT_EQ(panel->findChild<QComboBox*>()->currentText(), "Maths");

    auto* tree = panel->findChild<QTreeView*>();
    ASSERT_TRUE(waitFor([tree] { return tree->model()->rowCount(tree->rootIndex()) == 1; }));
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->rootIndex()));
    QTest::keyClick(tree, Qt::Key_Return);
    auto* files = panel->findChild<ListWidgetEx*>();
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "A.png");

    QSignalSpy lectures(&view, &GraphicsView::lectureWanted);
    emit files->itemDoubleClicked(files->item(1));
    EXPECT_EQ(lectures.value(0).value(0).toString(), folder.filePath("Maths/Year 3/b.pptx"));

    for (int presses = 0; presses < 7; ++presses)
        buttons.last()->click();
    EXPECT_EQ(files->count(), 0);
}

TEST_F(DockTest, WebPanelComesWhenChosenKeepsLinksInsideAndEncodesSearches)
{
    LoopbackWebServer server;
    const QString next = server.serve("/next", "<title>next</title>");
    const QString usualConfig = configPath();
    setConfigPath(folder.filePath("config.ini"));
    QSettings(configPath(), QSettings::IniFormat)
        .setValue("WebLib/searchEngine", server.serve("/", "<a href=/next target=_blank>on</a>"));
    EXPECT_EQ(dock.findChild<QWebView*>(), nullptr);
    auto* panel = open<WebLib>(ActionId::WebTab);
    setConfigPath(usualConfig);

    auto* web = panel->findChild<QWebView*>();
    const auto link = [web] { return web->page()->mainFrame()->findFirstElement("a").geometry(); };
    ASSERT_TRUE(waitFor([&] { return !link().isEmpty(); }));
    QTest::mouseClick(web, Qt::LeftButton, {}, link().center());
    EXPECT_TRUE(waitFor([&] { return web->url() == QUrl(next); }));

    EXPECT_EQ(panel->addressFor("a&b #1+1").toEncoded(),
              "https://127.0.0.1/s?ie=utf-8&wd=a%26b%20%231%2B1");
    EXPECT_EQ(panel->addressFor("example.com/a").toEncoded(), "http://example.com/a");
}

/*
 * Puts web pages, Flash files and formulas on the board and checks what the display shows, what a
 * right click opens and what survives saving and reopening. Content comes from a loopback server
 * or from files in the fixture's folder, and shows() then polls the display for a colour, which is
 * the sign that the engine has loaded and painted the page. Clicks and reads that depend on a
 * painted page come only after that wait. The last test takes the engine's module away, so it
 * needs a process in which nothing has looked for the engine yet.
 */
#include "PlayerFixture.h"

#include "elements/formulas/MathObject.h"
#include "elements/players/FlashObject.h"
#include "elements/players/UrlObject.h"
#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MenuEx.h"
#include "pages/ObjectInserter.h"
#include "pages/PageEditor.h"
#include "platform/Tex.h"
#include "support/LoopbackWebServer.h"

#include <QFile>
#include <QGraphicsWebView>
#include <QInputDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>

namespace {

using WebTest = PlayerFixture;

TEST_F(WebTest, LinksAreFollowedAndSaved)
{
    LoopbackWebServer server;
    const QString next = server.serve("/next", "<body bgcolor=blue>");
    // The link is a red block 400 pixels high, so the click at (400, 300) lands on it, and blue
    // can only come from the page it leads to.
    drop(server.serve("/", "<a href=/next style='display:block;height:400px;background:red'></a>"));
    ASSERT_TRUE(shows({400, 300}, Qt::red));
    click(view, {400, 300});
    ASSERT_TRUE(shows({400, 300}, Qt::blue));
    click(view, {737, 114}); // back
    EXPECT_TRUE(shows({400, 300}, Qt::red));

    // Back has just shown the first page again, yet the object is expected to return from the file
    // with the address that was followed, and so in blue.
    reopen();
    EXPECT_EQ(last<UrlObject>().address(), next);
    EXPECT_TRUE(shows({400, 300}, Qt::blue));
}

TEST_F(WebTest, LocalPageShowsItsPicturesButCannotReadOtherFiles)
{
    clip("red.png", "color=red:s=400x400:r=1:d=1");
    fileWith(folder.filePath("secret.txt"), "marks");
    // The script tries two ways to the text: through the frame's document and through a request.
    // Each failure is caught on its own, so the title is set in either case: "got:" if both were
    // refused, "got:marks" if one of them got through.
    const QString path = fileWith(folder.filePath("page.html"), R"(
        <img src=red.png><iframe src=secret.txt></iframe>
        <script>onload = function() {
            var loot = 'got:';
            try { loot += frames[0].document.body.innerText; } catch (e) {}
            try {
                var request = new XMLHttpRequest();
                request.open('GET', 'secret.txt', false);
                request.send();
                loot += request.responseText;
            } catch (e) {}
            document.title = loot;
        }</script>)");
    ObjectInserter(page(), page().editor()).addUrlObject(path, {200, 100, 600, 530});
    EXPECT_TRUE(shows({400, 300}, Qt::red));
    const platform::WebItem* web = last<UrlObject>().webView();
    // The title is set last, after both attempts, so a title that is no longer empty means the
    // script is done.
    ASSERT_TRUE(waitFor([&] { return !web->title().isEmpty(); }));
    EXPECT_EQ(web->title(), "got:");
}

TEST_F(WebTest, ScrollBarsKeepTheirOwnLookUnderTheSkin)
{
    const QColor groove(230, 230, 230); // Qt's own style
    constexpr qreal kInsideTheBar = 4;
    // Each skin styles the board's view, inside which the engine draws a page's scroll bars.
    QFile skin(":/UI/custom_blue.qss");
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    // The style sheet belongs to the application, which outlives this test; the guard takes it off
    // even when an assertion returns early.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet({}); });

    const QString path =
        fileWith(folder.filePath("long.html"), "<body style='height:5000px;background:red'>");
    ObjectInserter(page(), page().editor()).addUrlObject(path, {200, 100, 600, 530});
    ASSERT_TRUE(shows({400, 300}, Qt::red));
    // The page is 5000 pixels high in a view of about 530, so the bar's handle is short and rests
    // at the top. Halfway down, the bar shows its groove.
    const QRectF shown = last<UrlObject>().webView()->widget()->sceneBoundingRect();
    EXPECT_TRUE(shows({shown.right() - kInsideTheBar, shown.center().y()}, groove));
}

/// What a right click at the point opens: "engine" for any other popup than the board's.
QString menuAfterRightClick(GraphicsView& view, const QPointF& point)
{
    QString opened;
    // The engine's menu runs its own loop inside the press, so it is looked for from a timer.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        // Only the first popup counts; later ticks leave the answer alone.
        if (!popup || !opened.isEmpty())
            return;
        const auto* menu = qobject_cast<MenuEx*>(popup);
        opened = !menu ? "engine" : menu->findAction(ActionId::SpeakText) ? "text" : "object";
        popup->close();
    });
    closer.start(20);
    const QPoint at = view.viewport()->mapTo(&view, view.mapFromScene(point));
    // The click goes to the window, not to a chosen widget, so it reaches whatever lies at that
    // point.
    QTest::mouseClick(view.windowHandle(), Qt::RightButton, {}, at);
    return waitFor([&] { return !opened.isEmpty(); }) ? opened : "none";
}

TEST_F(WebTest, RightClickOnAPageOpensTheBoardsMenu)
{
    LoopbackWebServer server;
    drop(server.serve("/", "<body bgcolor=red>"));
    ASSERT_TRUE(shows({400, 300}, Qt::red));
    EXPECT_EQ(menuAfterRightClick(view, {400, 300}), "object");

    page().editor().addText("above", {400, 400});
    EXPECT_EQ(menuAfterRightClick(view, {410, 410}), "text");
}

TEST_F(WebTest, TypedAddressBecomesAPageAndTheDialogShowsItsWholeTitle)
{
    LoopbackWebServer server;
    const QString address = server.serve("/", "<body bgcolor=red>");
    loadLanguages(appDir() + "/Language");
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_THAT(languageList(), testing::SizeIs(2));
    for (const QString& language : languageList()) {
        setLanguage(language);
        dialogs.expect<QInputDialog>([&](QInputDialog& dialog) {
            // The window's own icon and three buttons share the title bar with the title.
            const int titleWidth = dialog.fontMetrics().horizontalAdvance(dialog.windowTitle());
            EXPECT_GE(dialog.width(), titleWidth + 150) << language.toStdString();
            dialog.setTextValue(address);
            dialog.accept();
        });
        command(ActionId::InsertWebLink);
        EXPECT_TRUE(dialogs.isDone());
        EXPECT_EQ(last<UrlObject>().address(), address);
    }
    loadLanguages(folder.filePath("none"));
}

TEST_F(WebTest, FlashFileNameStaysInsideItsQuotes)
{
    // Each odd part of the name could break the page built around it: the quote ends an attribute,
    // the bracket ends the tag, # starts a URL's fragment and %1 is a placeholder of
    // QString::arg().
    const QString path = fileWith(folder.filePath("a'><b id=x>#%1.swf"), "FWS");
    drop(QUrl::fromLocalFile(path));
    const auto* view = qobject_cast<QGraphicsWebView*>(last<FlashObject>().webView()->widget());
    const QWebFrame* frame = view->page()->mainFrame();
    ASSERT_TRUE(waitFor([&] { return !frame->findFirstElement("embed").isNull(); }));
    EXPECT_EQ(QUrl(frame->findFirstElement("embed").attribute("src")).toLocalFile(), path);

    reopen();
    EXPECT_EQ(last<FlashObject>().webView(), nullptr);
    EXPECT_EQ(contentsOf(last<FlashObject>().file()), "FWS");
}

/// A suite of its own, since the engine is looked for only once.
using WebEngineMissingTest = WebTest;

TEST_F(WebEngineMissingTest, PagesFlashAndFormulasShowNothingAndAreKept)
{
    const QString module = appDir() + "/tabulo-web.so";
    ASSERT_TRUE(QFile::rename(module, module + ".away"));
    // Other tests need the module, so it goes back under its name however this test ends.
    const auto putBack = qScopeGuard([&] { QFile::rename(module + ".away", module); });

    LoopbackWebServer server;
    const QString address = server.serve("/", "<body bgcolor=red>");
    drop(address);
    EXPECT_EQ(last<UrlObject>().webView(), nullptr);
    click(view, {737, 114}); // back
    const QString flash = fileWith(folder.filePath("a.swf"), "FWS");
    drop(QUrl::fromLocalFile(flash));
    EXPECT_EQ(last<FlashObject>().webView(), nullptr);
    last<FlashObject>().pause();
    rendered(page()); // as a thumbnail or an export would

    // The content is accepted, but with no engine to lay the formula out its rectangle stays
    // empty.
    MathObject formula;
    EXPECT_TRUE(formula.setContent(platform::texToMathMl("x^2")));
    formula.setRect({10, 10, 0, 0});
    EXPECT_TRUE(formula.rect().isEmpty());

    reopen();
    // The formula was never put on the page, so only the web page and the Flash file are counted.
    ASSERT_EQ(page().objects().size(), 2);
    EXPECT_EQ(dynamic_cast<UrlObject&>(*page().objects().first()).address(), address);
    EXPECT_EQ(contentsOf(last<FlashObject>().file()), "FWS");
}

} // namespace

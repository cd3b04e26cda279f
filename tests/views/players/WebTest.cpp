#include "PlayerFixture.h"

#include "elements/players/FlashObject.h"
#include "elements/players/GraphicsWebView.h"
#include "elements/players/UrlObject.h"
#include "foundation/Folders.h"
#include "foundation/UiText.h"
#include "pages/ObjectInserter.h"
#include "support/LoopbackWebServer.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QWebElement>
#include <QWebFrame>

namespace {

using WebTest = PlayerFixture;

TEST_F(WebTest, LinksAreFollowedAndSaved)
{
    LoopbackWebServer server;
    const QString next = server.serve("/next", "<body bgcolor=blue>");
    drop(server.serve("/", "<a href=/next style='display:block;height:400px;background:red'></a>"));
    ASSERT_TRUE(shows({400, 300}, Qt::red));
    click(view, {400, 300});
    ASSERT_TRUE(shows({400, 300}, Qt::blue));
    click(view, {737, 114}); // back
    EXPECT_TRUE(shows({400, 300}, Qt::red));

    reopen();
    EXPECT_EQ(last<UrlObject>().address(), next);
    EXPECT_TRUE(shows({400, 300}, Qt::blue));
}

TEST_F(WebTest, AddressDialogHasRoomForItsTitleAndAnAddress)
{
    loadLanguages(appDir() + "/Language");
    for (const QString& language : languageList()) {
        SCOPED_TRACE(qUtf8Printable(language));
        setLanguage(language);
        dialogs.expect<QInputDialog>([](QInputDialog& dialog) {
            const QFontMetrics text(dialog.font());
            // The window manager's icon and three buttons take about as much as this.
            constexpr int kTitleBarButtons = 120;
            EXPECT_GT(dialog.width(),
                      text.horizontalAdvance(dialog.windowTitle()) + kTitleBarButtons);
            EXPECT_GT(dialog.findChild<QLineEdit*>()->width(),
                      text.horizontalAdvance("https://www.example.com/lessons/week-12"));
            dialog.reject();
        });
        command(ActionId::InsertWebLink);
    }
    QFile::remove(appDir() + "/Language/Language.ini");
    loadLanguages({});
}

TEST_F(WebTest, LocalPageShowsItsPicturesButCannotReadOtherFiles)
{
    clip("red.png", "color=red:s=400x400:r=1:d=1");
    fileWith(folder.filePath("secret.txt"), "marks");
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
    ObjectInserter(page()).addUrlObject(path, {200, 100, 600, 530});
    EXPECT_TRUE(shows({400, 300}, Qt::red));
    const GraphicsWebView* web = last<UrlObject>().webView();
    ASSERT_TRUE(waitFor([&] { return !web->title().isEmpty(); }));
    EXPECT_EQ(web->title(), "got:");
}

TEST_F(WebTest, FlashFileNameStaysInsideItsQuotes)
{
    const QString path = fileWith(folder.filePath("a'><b id=x>#%1.swf"), "FWS");
    drop(QUrl::fromLocalFile(path));
    const QWebFrame* frame = last<FlashObject>().webView()->page()->mainFrame();
    ASSERT_TRUE(waitFor([&] { return !frame->findFirstElement("embed").isNull(); }));
    EXPECT_EQ(QUrl(frame->findFirstElement("embed").attribute("src")).toLocalFile(), path);

    reopen();
    EXPECT_EQ(last<FlashObject>().webView(), nullptr);
    EXPECT_EQ(contentsOf(last<FlashObject>().file()), "FWS");
}

} // namespace

/*
 * Builds media objects from a path, an address or a dialog's answer, gives each its content and
 * rectangle, and hands it to the editor, which owns it from then on. The methods that ask for a
 * file or an address end in the same adding code that callers with a path at hand use. A dialog
 * runs an event loop in which the page can go away and take the editor with it, so m_page is
 * tested after a dialog before either is used.
 */
#include "pages/ObjectInserter.h"

#include "elements/content/ImageWindowObject.h"
#include "elements/players/AudioObject.h"
#include "elements/players/FlashObject.h"
#include "elements/players/OpenglObject.h"
#include "elements/players/UrlObject.h"
#include "elements/players/VideoObject.h"
#include "foundation/Folders.h"
#include "foundation/Geometry.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "platform/FileDialogs.h"
#include "platform/Stacking.h"

#include <QFileInfo>
#include <QInputDialog>

namespace {
constexpr int kOpenFileTextId = 588;
constexpr int kWebLinkTitleId = 618;
constexpr int kWebLinkLabelId = 619;

// A new sound or player has the top-left corner of a rectangle of this size in the page's middle.
constexpr QSizeF kAudioPlace(100, 20);
// Only the corner comes from this size; the player's own size comes from its caller. On a page of
// 1000 by 800 the corner is (250, 200), and an animation of 500 by 440 then reaches down to 640.
constexpr QSizeF kPlayerPlace(500, 400);
constexpr QSize kMinImageWindow(60, 60);
constexpr QSize kMaxImageWindow(1000, 600);
constexpr QPointF kWebPagePos(200, 100);
constexpr QPointF kModelPos(400, 400);
// Room for the title beside the window's buttons, and for a whole address.
constexpr int kWebLinkDialogWidth = 480;
} // namespace

ObjectInserter::ObjectInserter(PageScene& page, PageEditor& editor)
    : m_page(&page), m_editor(editor)
{
}

// The file has to be set before play(), and all of it before the push, since the move leaves
// `player` null. The page's tool stays as it is here; insertPlayer switches it for the objects
// that the teacher inserts.
template <typename Player>
void ObjectInserter::addPlayer(const QString& path, const QRectF& rect)
{
    auto player = std::make_unique<Player>();
    player->setFile(path);
    player->setRect(rect);
    player->play();
    m_editor.pushAddObject(std::move(player));
}

void ObjectInserter::addVideoObject(const QString& path, const QRectF& rect)
{
    addPlayer<VideoObject>(path, rect);
}

void ObjectInserter::addFlashObject(const QString& path, const QRectF& rect)
{
    addPlayer<FlashObject>(path, rect);
}

// Unlike the players, a model switches the page to the select tool here, so insertModel has no
// need to.
void ObjectInserter::addOpenglObject(const QString& path, const QRectF& rect)
{
    auto model = std::make_unique<OpenglObject>();
    model->loadModel(path);
    model->setRect(rect);
    m_editor.pushAddObject(std::move(model));
    m_page->setToolMode(ToolMode::Select);
}

void ObjectInserter::addUrlObject(const QString& url, const QRectF& rect)
{
    auto webPage = std::make_unique<UrlObject>();
    webPage->setUrl(url);
    webPage->setRect(rect);
    m_editor.pushAddObject(std::move(webPage));
}

// A page that went away during the dialog gives the same empty path as a cancelled dialog, so
// callers need just one test before they use m_page and m_editor.
QString ObjectInserter::askFile(const QString& folder, const QString& filter) const
{
    const QString path =
        platform::askOpenPath(nullptr, uiText(kOpenFileTextId, "Open File"), folder, filter);
    return m_page ? path : QString();
}

// No dialog comes first, so m_page needs no test. The object is added without a file.
void ObjectInserter::insertAudio()
{
    auto audio = std::make_unique<AudioObject>();
    audio->setRect(centredIn(m_page->sceneRect(), kAudioPlace));
    m_editor.pushAddObject(std::move(audio));
    m_page->setToolMode(ToolMode::Select);
}

void ObjectInserter::insertImageWindow()
{
    const QString path = ImageWindowObject::askImagePath();
    const StoredPicture picture = path.isEmpty() ? StoredPicture() : readPictureOrTell(path);
    if (picture.isNull() || !m_page)
        return;
    auto window = std::make_unique<ImageWindowObject>();
    window->addImage(picture);
    // Each side is limited by itself, so extreme pictures don't keep their proportions in the
    // window: 30 by 2000 becomes 60 by 2000 and then 60 by 600.
    window->setRect(
        centredIn(m_page->sceneRect(),
                  picture.size().expandedTo(kMinImageWindow).boundedTo(kMaxImageWindow)));
    m_editor.pushAddObject(std::move(window));
    m_page->setToolMode(ToolMode::Select);
}

template <typename Player>
void ObjectInserter::insertPlayer(QString& folder, const QString& filter, const QSizeF& size)
{
    const QString path = askFile(folder, filter);
    if (path.isEmpty())
        return;
    // Remembered only once a file is chosen; a cancelled dialog leaves the folder as it was.
    folder = QFileInfo(path).path();
    addPlayer<Player>(path, {centredIn(m_page->sceneRect(), kPlayerPlace).topLeft(), size});
    m_page->setToolMode(ToolMode::Select);
}

void ObjectInserter::insertFlash()
{
    // Static, so the folder last used is shared by all pages until the program ends, although an
    // inserter lives just for one call. insertPlayer changes it through the reference.
    static QString folder = appDir() + "/Media/flash";
    insertPlayer<FlashObject>(folder, "flash(*.swf)", kFlashSize);
}

void ObjectInserter::insertVideo()
{
    static QString folder = appDir() + "/Media/video";
    insertPlayer<VideoObject>(folder, "video(*.mpg;*.mp4;*.rmvb;*.wmv;*.as;)", kVideoSize);
}

void ObjectInserter::insertWebLink()
{
    QInputDialog dialog;
    dialog.setWindowTitle(uiText(kWebLinkTitleId, "Insert web linker"));
    dialog.setLabelText(uiText(kWebLinkLabelId, "Please input web linker(http://www.example.com)"));
    dialog.resize(kWebLinkDialogWidth, dialog.sizeHint().height());
    platform::keepInFront(dialog);
    // The page is tested after exec() returns, as it may have gone meanwhile. An empty address
    // adds nothing.
    if (dialog.exec() == QDialog::Accepted && m_page && !dialog.textValue().isEmpty())
        addUrlObject(dialog.textValue(), {kWebPagePos, kWebPageSize});
}

void ObjectInserter::insertModel()
{
    // The dialog starts in this folder each time, as the choice is not kept.
    if (const QString path = askFile(appDir() + "/Media/3ds", "3DS(*.3DS)"); !path.isEmpty())
        addOpenglObject(path, {kModelPos, kModelSize});
}

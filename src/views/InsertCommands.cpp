/*
 * Turns insert commands into calls on the page that is current when they run. The objects in the
 * table are put in by an ObjectInserter made for that one call. A picture goes from the file
 * dialog to insertImage, which can also be called directly with a known path.
 */
#include "views/InsertCommands.h"

#include "foundation/Folders.h"
#include "foundation/Geometry.h"
#include "foundation/UiText.h"
#include "foundation/records/StoredPicture.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/ObjectInserter.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "platform/FileDialogs.h"
#include "views/GraphicsView.h"
#include "views/ToolSettings.h"

namespace {
constexpr int kOpenFileTextId = 588;

constexpr std::pair<ActionId, void (ObjectInserter::*)()> kInserts[] = {
    {ActionId::InsertWebLink, &ObjectInserter::insertWebLink},
    {ActionId::InsertImageWindow, &ObjectInserter::insertImageWindow},
    {ActionId::InsertFlash, &ObjectInserter::insertFlash},
    {ActionId::InsertVideo, &ObjectInserter::insertVideo},
    {ActionId::InsertAudio, &ObjectInserter::insertAudio},
    {ActionId::InsertModel, &ObjectInserter::insertModel},
};

void insertPicture(GraphicsView& view)
{
    const QString path =
        platform::askOpenPath(nullptr, uiText(kOpenFileTextId, "Open File"),
                              appDir() + "/Media/image", "images(*.jpg;*.png;*.bmp;)");
    // A cancelled dialog gives an empty path, and then nothing is inserted or reported.
    if (!path.isEmpty())
        insertImage(view, path);
}
} // namespace

void addInsertCommands(CommandTable& commands, GraphicsView& view)
{
    // C++17 doesn't let a lambda capture a structured binding by name, hence the copy in insert =
    // insert. The view is held by reference and must outlive the commands.
    for (const auto& [id, insert] : kInserts)
        commands.add(id, [&view, insert = insert] {
            PageScene& page = *view.currentPage();
            (ObjectInserter(page, page.editor()).*insert)();
        });
    commands.add(ActionId::InsertPicture, [&view] { insertPicture(view); });
}

void insertImage(GraphicsView& view, const QString& path)
{
    // The reader has already told the user of a failure when the picture is null, so the page and
    // the tool stay as they were.
    const StoredPicture picture = readPictureOrTell(path);
    if (picture.isNull())
        return;
    PageScene& page = *view.currentPage();
    page.editor().addImage(picture, centredIn(page.sceneRect(), picture.size()));
    // This comes last, so the tool changes only once a picture has been added.
    view.toolSettings().setToolMode(ToolMode::Select);
}

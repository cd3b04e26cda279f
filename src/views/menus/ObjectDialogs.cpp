/*
 * Registers two commands that each run a modal dialog and apply its answers once it is accepted.
 * The link goes to the one selected object, the animation to the current page's animate manager.
 */
#include "views/menus/ObjectDialogs.h"

#include "pages/PageScene.h"
#include "pages/animation/AnimateManager.h"
#include "pages/history/PageHistory.h"
#include "views/GraphicsView.h"
#include "views/menus/AnimateConfig.h"
#include "views/menus/LinkerSetting.h"

#include <QPointer>

namespace {
void editLinker(GraphicsView& view)
{
    PageScene* page = view.currentPage();
    const ObjectList selected = page->selectedObjects();
    if (selected.size() != 1)
        return;

    // The classroom may replace the page, and the object with it, while the dialog is open.
    const QPointer<BaseObject> object = selected.first();
    LinkerSetting dialog(view.lesson(), &view);
    dialog.setLinker(object->linkerType(), object->linker(), object->linkerTrigger());
    // The order counts: a vanished object ends the test before page is used, and the history
    // prepares the edit before anything changes. An empty result from it drops the edit.
    if (dialog.exec() != QDialog::Accepted || !object
        || page->history().prepareEdit({object}).isEmpty())
        return;

    // A path that came with the lesson keeps its origin until the teacher picks it.
    if (dialog.hasPickedFile())
        object->setLinker(dialog.linker(), FileOrigin::Teacher);
    else if (dialog.linker() != object->linker())
        object->setLinker(dialog.linker(), FileOrigin::Record);
    // Set even when the link's text is the same, since the teacher may have changed only the
    // trigger.
    object->setLinkerType(dialog.linkerType());
    object->setLinkerTrigger(dialog.triggerType());
    object->update();
    page->markChanged(PageChange::Kept);
}

void editAnimation(GraphicsView& view)
{
    AnimateConfig dialog(&view);
    // The page is looked up after the dialog closes, so the animation goes to the page that is
    // current by then.
    if (dialog.exec() == QDialog::Accepted && dialog.animateType() != AnimateType::None)
        view.currentPage()->animateManager().addAnimate(
            {dialog.animateName(), dialog.animateType()});
}
} // namespace

void addObjectDialogCommands(CommandTable& commands, GraphicsView& view)
{
    commands.add(ActionId::EditLinker, [&view] { editLinker(view); });
    commands.add(ActionId::EditAnimation, [&view] { editAnimation(view); });
}

#include "pages/ObjectSignals.h"

#include "elements/content/TextObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/TableObject.h"
#include "pages/PageScene.h"
#include "pages/history/Gesture.h"
#include "pages/history/PageHistory.h"

namespace {
void connectHandles(PageScene* page, BaseObject* object)
{
    Gesture* gesture = &page->gesture();
    QObject::connect(object, &BaseObject::moveEx, page,
                     [page](BaseObject* obj, double dx, double dy, bool undo) {
                         const ObjectList selected = page->selectedObjects();
                         page->gesture().moveObjects(
                             selected.isEmpty() ? ObjectList{obj} : selected, dx, dy, undo);
                     });
    QObject::connect(object, &BaseObject::scaleEx, page,
                     [page](BaseObject*, double sx, double sy, bool undo) {
                         page->gesture().scaleObjects(page->selectedObjects(), sx, sy, undo);
                     });
    QObject::connect(object, &BaseObject::rotateEx, page,
                     [page](BaseObject*, double angle, bool undo) {
                         page->gesture().rotateObjects(page->selectedObjects(), angle, undo);
                     });
    QObject::connect(object, &BaseObject::scaleAt, gesture, &Gesture::scaleObjectAt);
    QObject::connect(object, &BaseObject::rotateAt, gesture, &Gesture::rotateObjectAt);
    if (auto* figure = qobject_cast<FigureObject*>(object))
        QObject::connect(figure, &FigureObject::moveAnglePoint, gesture, &Gesture::moveFigurePoint);
}

void connectOwnChanges(PageScene* page, BaseObject* object)
{
    QObject::connect(object, &BaseObject::aboutToChange, page,
                     [page](BaseObject* obj) { page->history().prepareEdit({obj}); });
    QObject::connect(object, &BaseObject::contentChanged, page,
                     [page] { page->markChanged(PageChange::Kept | PageChange::Drawn); });
}

void relayRequests(PageScene* page, BaseObject* object)
{
    QObject::connect(object, &BaseObject::popMenu, page, &PageScene::popMenu);
    QObject::connect(object, &BaseObject::openLinker, page, &PageScene::openLinker);
    QObject::connect(object, &BaseObject::selectedChange, page, &PageScene::resetActionEnable);
    if (auto* text = qobject_cast<TextObject*>(object))
        QObject::connect(text, &TextObject::changeText, page, &PageScene::changeText);
    if (auto* table = qobject_cast<TableObject*>(object))
        QObject::connect(table, &TableObject::tableText, page, &PageScene::tableText);
}
} // namespace

void connectObject(PageScene& page, BaseObject* object)
{
    connectHandles(&page, object);
    connectOwnChanges(&page, object);
    relayRequests(&page, object);
}

/*
 * Connects the signals of a relay, and of single objects, to the page, its gesture and its
 * history. What the handles ask for goes to the gesture, which gets whole lists of objects, while
 * changes that an object makes to itself go to the history and mark the page. Qt ends a connection
 * when either side is destroyed, so nothing is disconnected here. Connecting the same relay or
 * object twice would carry out each request twice.
 */
#include "pages/ObjectSignals.h"

#include "elements/ObjectRelay.h"
#include "elements/content/TextObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/TableObject.h"
#include "pages/PageScene.h"
#include "pages/history/Gesture.h"
#include "pages/history/PageHistory.h"

namespace {
// Moving, scaling and rotating act on the whole selection, whichever object's handle sent the
// signal. scaleAt and rotateAt bypass the selection and hand their own arguments to the gesture.
void connectHandles(PageScene* page, ObjectRelay& relay)
{
    Gesture* gesture = &page->gesture();
    QObject::connect(&relay, &ObjectRelay::moveEx, page,
                     [page](BaseObject* obj, double dx, double dy, bool undo) {
                         // The sender counts only when nothing is selected: with three objects
                         // selected, all three move. Scaling and rotating have no such fallback
                         // and pass on an empty list.
                         const ObjectList selected = page->selectedObjects();
                         page->gesture().moveObjects(
                             selected.isEmpty() ? ObjectList{obj} : selected, dx, dy, undo);
                     });
    QObject::connect(&relay, &ObjectRelay::scaleEx, page,
                     [page](BaseObject*, double sx, double sy, bool undo) {
                         page->gesture().scaleObjects(page->selectedObjects(), sx, sy, undo);
                     });
    QObject::connect(&relay, &ObjectRelay::rotateEx, page,
                     [page](BaseObject*, double angle, bool undo) {
                         page->gesture().rotateObjects(page->selectedObjects(), angle, undo);
                     });
    QObject::connect(&relay, &ObjectRelay::scaleAt, gesture, &Gesture::scaleObjectAt);
    QObject::connect(&relay, &ObjectRelay::rotateAt, gesture, &Gesture::rotateObjectAt);
}

void connectOwnChanges(PageScene* page, ObjectRelay& relay)
{
    // This has to run before the object changes, so the signal must come first. The list that
    // prepareEdit returns is not needed here, as the object makes the change itself.
    QObject::connect(&relay, &ObjectRelay::aboutToChange, page,
                     [page](BaseObject* obj) { page->history().prepareEdit({obj}); });
    QObject::connect(&relay, &ObjectRelay::contentChanged, page,
                     [page] { page->markChanged(PageChange::Kept | PageChange::Drawn); });
}

void relayRequests(PageScene* page, ObjectRelay& relay)
{
    QObject::connect(&relay, &ObjectRelay::popMenu, page, &PageScene::popMenu);
    QObject::connect(&relay, &ObjectRelay::openLinker, page, &PageScene::openLinker);
    QObject::connect(&relay, &ObjectRelay::selectedChange, page, &PageScene::resetActionEnable);
}
} // namespace

void connectRelay(PageScene& page, ObjectRelay& relay)
{
    connectHandles(&page, relay);
    connectOwnChanges(&page, relay);
    relayRequests(&page, relay);
}

// qobject_cast gives null for other kinds, and for a null object, so those connect nothing. The
// tests are independent of each other, and a subclass of one of these kinds is connected as well.
void connectObject(PageScene& page, BaseObject* object)
{
    if (auto* figure = qobject_cast<FigureObject*>(object))
        QObject::connect(figure, &FigureObject::moveAnglePoint, &page.gesture(),
                         &Gesture::moveFigurePoint);
    if (auto* text = qobject_cast<TextObject*>(object))
        QObject::connect(text, &TextObject::changeText, &page, &PageScene::changeText);
    if (auto* table = qobject_cast<TableObject*>(object))
        QObject::connect(table, &TableObject::tableText, &page, &PageScene::tableText);
}

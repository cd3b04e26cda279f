#include "pages/PageEditor.h"

#include "pages/PageScene.h"
#include "pages/history/Gesture.h"
#include "pages/history/PageHistory.h"
#include "pages/history/UndoEntries.h"
#include "pages/input/PageInput.h"

void PageEditor::follow(BaseObject* object)
{
    Gesture* gesture = &m_page.gesture();
    connect(object, &BaseObject::moveEx, this, &PageEditor::moveObject);
    connect(object, &BaseObject::scaleEx, this,
            [this, gesture](BaseObject*, double sx, double sy, bool undo) {
                gesture->scaleObjects(m_page.selectedObjects(), sx, sy, undo);
            });
    connect(object, &BaseObject::rotateEx, this,
            [this, gesture](BaseObject*, double angle, bool undo) {
                gesture->rotateObjects(m_page.selectedObjects(), angle, undo);
            });
    connect(object, &BaseObject::scaleAt, gesture, &Gesture::scaleObjectAt);
    connect(object, &BaseObject::rotateAt, gesture, &Gesture::rotateObjectAt);

    connect(object, &BaseObject::aboutToChange, this,
            [this](BaseObject* changing) { m_page.history().prepareEdit({changing}); });
    connect(object, &BaseObject::contentChanged, this, [this] {
        emit m_page.edited();
        emit m_page.updatePage(&m_page);
    });
}

void PageEditor::moveObject(BaseObject* obj, double dx, double dy, bool undo)
{
    const ObjectList selected = m_page.selectedObjects();
    m_page.gesture().moveObjects(selected.isEmpty() ? ObjectList{obj} : selected, dx, dy, undo);
}

void PageEditor::pushAddObject(std::unique_ptr<BaseObject> object, bool emitUpdate)
{
    m_page.history().push(std::make_unique<UndoAddObject>(m_page, ObjectList{object.release()}));
    if (emitUpdate)
        emit m_page.updatePage(&m_page);
}

void PageEditor::pushAddObjects(std::vector<std::unique_ptr<BaseObject>> objects)
{
    ObjectList added;
    for (auto& object : objects)
        added.append(object.release());
    if (!added.isEmpty())
        m_page.history().pushAndAnnounce(std::make_unique<UndoAddObject>(m_page, added));
}

void PageEditor::deleteObjects(const ObjectList& objects)
{
    const ObjectList present = m_page.history().prepareEdit(objects);
    if (!present.isEmpty())
        m_page.history().pushAndAnnounce(std::make_unique<UndoDeleteObject>(m_page, present));
}

void PageEditor::clearObjects()
{
    m_page.input().finish();
    m_page.finishPlayback();
    deleteObjects(m_page.objects());
}

/*
 * Carries out the commands on the selection. Each one begins with selection(), which ends the
 * input under way before it reads what is selected, and then pushes an undo entry, hands the
 * objects to the page editor or, for the stacking order, changes the page directly.
 */
#include "pages/SelectionEditor.h"

#include "elements/content/CombineObject.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/PageHistory.h"
#include "pages/history/UndoEntries.h"
#include "pages/input/PageInput.h"

ObjectList SelectionEditor::selection()
{
    m_input.finish();
    return m_history.prepareEdit(m_page.selectedObjects());
}

void SelectionEditor::alignSelected(Qt::Edge edge)
{
    if (const ObjectList objects = selection(); objects.size() > 1)
        m_history.pushAndAnnounce(std::make_unique<UndoAlignment>(objects, edge));
}

void SelectionEditor::combineSelected()
{
    const ObjectList objects = selection();
    if (objects.size() < 2)
        return;
    auto group = std::make_unique<CombineObject>();
    for (BaseObject* object : objects)
        group->addObject(object);
    // A deeper one could not be opened again.
    if (group->depth() <= RecordReader::Nesting::kMaxDepth)
        m_history.pushAndAnnounce(std::make_unique<UndoCombine>(m_page, group.release()));
}

void SelectionEditor::breakCombine()
{
    const ObjectList objects = selection();
    // Anything but a single selected group gives null, and nothing is pushed.
    if (auto* group = objects.size() == 1 ? qobject_cast<CombineObject*>(objects.first()) : nullptr)
        m_history.pushAndAnnounce(std::make_unique<UndoCombineCancel>(m_page, group));
}

void SelectionEditor::lockSelected()
{
    if (const ObjectList objects = selection(); !objects.isEmpty())
        m_history.pushAndAnnounce(std::make_unique<UndoLocked>(objects, true));
}

void SelectionEditor::hideSelected()
{
    m_editor.setObjectsVisible(selection(), false);
}

void SelectionEditor::deleteSelected()
{
    m_editor.deleteObjects(selection());
}

void SelectionEditor::exchangeWithNeighbour(int distance)
{
    const ObjectList selected = selection();
    if (selected.size() != 1)
        return;
    m_page.finishPlayback();
    const ObjectList all = m_page.objects();
    // The clamp turns a far distance into an end of the list: of 5 objects, the one at 3 swaps
    // with 4 for kFarthest and with 0 for -kFarthest. Adding an index to 1 << 30 still fits an
    // int.
    BaseObject* other =
        all.at(std::clamp(all.indexOf(selected.first()) + distance, 0, all.size() - 1));
    // Already at that end, so the page isn't marked as changed.
    if (other == selected.first())
        return;
    m_page.exchangeObjects(selected.first(), other);
    m_page.markChanged(PageChange::Kept);
    m_history.announce();
}

/*
 * Works out, from the current page, its selection and its place in the lesson, which commands are
 * enabled. The result is a fresh list of pairs that the caller applies; nothing is changed here.
 */
#include "views/menus/ActionStates.h"

#include "pages/PageScene.h"
#include "pages/history/PageHistory.h"
#include "views/lesson/Lesson.h"

std::vector<ActionState> actionStates(const Lesson& lesson)
{
    std::vector<ActionState> states;
    // Gives one state to several commands, with one entry for each id.
    const auto add = [&states](std::initializer_list<ActionId> ids, bool enabled) {
        for (ActionId id : ids)
            states.push_back({id, enabled});
    };

    // The lesson must already have a current page, since the pointer is not tested.
    const PageScene& page = *lesson.currentPage();
    const ObjectList selected = page.selectedObjects();
    add({ActionId::ShowAll}, page.hasHiddenObjects());
    add({ActionId::Undo}, page.history().canUndo());
    add({ActionId::Redo}, page.history().canRedo());
    // With three pages, index 0 enables only the forward pair, index 1 both pairs, and index 2
    // only the backward pair. A single page enables neither.
    add({ActionId::PreviousPage, ActionId::FirstPage}, lesson.currentIndex() > 0);
    add({ActionId::NextPage, ActionId::LastPage}, lesson.currentIndex() < lesson.pageCount() - 1);
    add({ActionId::Copy, ActionId::Cut, ActionId::Clone, ActionId::Lock, ActionId::Delete,
         ActionId::CombineMenu, ActionId::Hide},
        !selected.isEmpty());
    add({ActionId::LayerMenu, ActionId::EditLinker}, selected.size() == 1);
    add({ActionId::Combine}, selected.size() > 1);
    // The size is tested first, because first() needs a list that is not empty.
    add({ActionId::BreakCombine},
        selected.size() == 1 && selected.first()->objectType() == ObjectType::Combine);
    // Objects are aligned with one another, so at least two are needed.
    add({ActionId::AlignMenu, ActionId::AlignLeft, ActionId::AlignTop, ActionId::AlignRight,
         ActionId::AlignBottom},
        selected.size() > 1);
    return states;
}

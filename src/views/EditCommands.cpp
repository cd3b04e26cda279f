/*
 * Fills the command table from two constant tables, one of page actions and one of alignments.
 * Each entry becomes a lambda that asks the lesson for its current page when the command runs, so
 * a page switch needs no new registration. Selection and clipboard actions build a short-lived
 * helper around that page; the others call the page's own parts directly. The lesson is held by
 * reference and must outlive the last command that is run.
 */
#include "views/EditCommands.h"

#include "foundation/CommandTable.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/SelectionEditor.h"
#include "pages/animation/AnimateManager.h"
#include "pages/clipboard/PageClipboard.h"
#include "pages/history/PageHistory.h"
#include "pages/history/Recorder.h"
#include "pages/input/PageInput.h"
#include "views/lesson/Lesson.h"

namespace {
// The editor is returned by value and used for one command, so none is left holding a page after a
// switch.
SelectionEditor selectionOf(PageScene& page)
{
    return {page, page.editor(), page.history(), page.input()};
}

PageClipboard clipboardOf(PageScene& page)
{
    return {page, page.editor(), page.history(), page.input()};
}

// The lambdas capture nothing, so they convert to plain function pointers and the whole table can
// be constexpr.
constexpr std::pair<ActionId, void (*)(PageScene&)> kPageCommands[] = {
    {ActionId::Undo, [](PageScene& page) { page.history().undo(); }},
    {ActionId::Redo, [](PageScene& page) { page.history().redo(); }},

    {ActionId::Copy, [](PageScene& page) { clipboardOf(page).copySelected(); }},
    {ActionId::Cut, [](PageScene& page) { clipboardOf(page).cutSelected(); }},
    {ActionId::Paste, [](PageScene& page) { clipboardOf(page).paste(); }},
    {ActionId::Clone, [](PageScene& page) { clipboardOf(page).cloneSelected(); }},

    {ActionId::Lock, [](PageScene& page) { selectionOf(page).lockSelected(); }},
    {ActionId::Delete, [](PageScene& page) { selectionOf(page).deleteSelected(); }},
    {ActionId::Hide, [](PageScene& page) { selectionOf(page).hideSelected(); }},
    {ActionId::Combine, [](PageScene& page) { selectionOf(page).combineSelected(); }},
    {ActionId::BreakCombine, [](PageScene& page) { selectionOf(page).breakCombine(); }},
    {ActionId::BringToFront, [](PageScene& page) { selectionOf(page).bringToFront(); }},
    {ActionId::SendToBack, [](PageScene& page) { selectionOf(page).sendToBack(); }},
    {ActionId::BringForward, [](PageScene& page) { selectionOf(page).bringForward(); }},
    {ActionId::SendBackward, [](PageScene& page) { selectionOf(page).sendBackward(); }},

    {ActionId::ShowAll, [](PageScene& page) { page.editor().showAll(); }},
    {ActionId::ClearPage, [](PageScene& page) { page.editor().clearObjects(); }},
    {ActionId::ZoomIn, [](PageScene& page) { page.editor().zoomIn(); }},
    {ActionId::ZoomOut, [](PageScene& page) { page.editor().zoomOut(); }},
    {ActionId::ResetPan, [](PageScene& page) { page.input().resetPan(); }},

    {ActionId::ReplayPlay, [](PageScene& page) { page.recorder().play(); }},
    {ActionId::ReplayPause, [](PageScene& page) { page.recorder().pause(); }},
    {ActionId::ReplayStop, [](PageScene& page) { page.recorder().stop(); }},
    {ActionId::PlayAnimation, [](PageScene& page) { page.animateManager().playNext(); }},
};

constexpr std::pair<ActionId, Qt::Edge> kAlignCommands[] = {
    {ActionId::AlignLeft, Qt::LeftEdge},
    {ActionId::AlignTop, Qt::TopEdge},
    {ActionId::AlignRight, Qt::RightEdge},
    {ActionId::AlignBottom, Qt::BottomEdge},
};
} // namespace

void addEditCommands(CommandTable& commands, Lesson& lesson)
{
    // Capturing the entry by reference works because it names an element of a table with static
    // storage, which outlives the loop. With a local table the lambdas would dangle.
    for (const auto& entry : kPageCommands)
        commands.add(entry.first, [&lesson, &entry] { entry.second(*lesson.currentPage()); });
    for (const auto& entry : kAlignCommands) {
        // Alignment needs an edge as well as the page, hence the table of its own: AlignLeft ends
        // in alignSelected(Qt::LeftEdge).
        commands.add(entry.first, [&lesson, &entry] {
            selectionOf(*lesson.currentPage()).alignSelected(entry.second);
        });
    }
}

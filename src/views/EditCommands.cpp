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
constexpr std::pair<ActionId, void (*)(PageScene&)> kPageCommands[] = {
    {ActionId::Undo, [](PageScene& page) { page.history().undo(); }},
    {ActionId::Redo, [](PageScene& page) { page.history().redo(); }},

    {ActionId::Copy, [](PageScene& page) { PageClipboard(page).copySelected(); }},
    {ActionId::Cut, [](PageScene& page) { PageClipboard(page).cutSelected(); }},
    {ActionId::Paste, [](PageScene& page) { PageClipboard(page).paste(); }},
    {ActionId::Clone, [](PageScene& page) { PageClipboard(page).cloneSelected(); }},

    {ActionId::Lock, [](PageScene& page) { SelectionEditor(page).lockSelected(); }},
    {ActionId::Delete, [](PageScene& page) { SelectionEditor(page).deleteSelected(); }},
    {ActionId::Hide, [](PageScene& page) { SelectionEditor(page).hideSelected(); }},
    {ActionId::Combine, [](PageScene& page) { SelectionEditor(page).combineSelected(); }},
    {ActionId::BreakCombine, [](PageScene& page) { SelectionEditor(page).breakCombine(); }},
    {ActionId::BringToFront, [](PageScene& page) { SelectionEditor(page).bringToFront(); }},
    {ActionId::SendToBack, [](PageScene& page) { SelectionEditor(page).sendToBack(); }},
    {ActionId::BringForward, [](PageScene& page) { SelectionEditor(page).bringForward(); }},
    {ActionId::SendBackward, [](PageScene& page) { SelectionEditor(page).sendBackward(); }},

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
    for (const auto& entry : kPageCommands)
        commands.add(entry.first, [&lesson, &entry] { entry.second(*lesson.currentPage()); });
    for (const auto& entry : kAlignCommands) {
        commands.add(entry.first, [&lesson, &entry] {
            SelectionEditor(*lesson.currentPage()).alignSelected(entry.second);
        });
    }
}

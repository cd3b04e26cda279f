/*
 * Connects a page's undo stack to its operation log. Entries execute inside the stack's push, undo
 * and redo, and the commands they emit on the way reach the recorder through recordCmd(). Views
 * hear of the change only afterwards, through announce().
 */
#include "pages/history/PageHistory.h"

#include "pages/PageScene.h"
#include "pages/history/Recorder.h"
#include "pages/history/UndoCmd.h"

PageHistory::PageHistory(PageScene& page) : m_page(page)
{
    connect(&m_stack, &QUndoStack::canUndoChanged, this, &PageHistory::canUndoChanged);
    connect(&m_stack, &QUndoStack::canRedoChanged, this, &PageHistory::canRedoChanged);
    connect(&m_stack, &QUndoStack::indexChanged, this,
            [&page] { page.markChanged(PageChange::Kept); });
}

PageHistory::~PageHistory()
{
    m_stack.disconnect(); // it signals as it empties itself
}

void PageHistory::undo()
{
    step(&QUndoStack::undo);
}

void PageHistory::redo()
{
    step(&QUndoStack::redo);
}

void PageHistory::step(void (QUndoStack::*direction)())
{
    emit aboutToStep();
    m_page.finishPlayback();
    (m_stack.*direction)();
    announce();
}

ObjectList PageHistory::prepareEdit(const ObjectList& objects)
{
    Recorder& recorder = m_page.recorder();
    // finish() restores snapshots and takes objects off the page that were not on it when the
    // replay began, so the check for presence has to come after it.
    if (std::any_of(objects.begin(), objects.end(),
                    [&recorder](BaseObject* object) { return recorder.isReplaying(object); }))
        recorder.finish();
    emit aboutToEdit(objects);

    ObjectList present;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(present),
                 [this](const BaseObject* object) { return m_page.holds(object); });
    return present;
}

void PageHistory::push(std::unique_ptr<UndoCmd> entry)
{
    // The stack calls redo() from within push(), so the connection must exist by then or the
    // entry's first commands would miss the log.
    connect(entry.get(), &UndoCmd::undoRedoCmd, this, &PageHistory::recordCmd);
    // The stack owns the entry from here on.
    m_stack.push(entry.release());
}

void PageHistory::pushAndAnnounce(std::unique_ptr<UndoCmd> entry)
{
    push(std::move(entry));
    announce();
}

void PageHistory::announce()
{
    m_page.markChanged(PageChange::Drawn | PageChange::Sent);
}

void PageHistory::recordCmd(const CommandPtr& cmd)
{
    m_page.recorder().addCommand(cmd);
}

#pragma once

#include "pages/history/Command.h"

#include <QUndoStack>

class UndoCmd;

/// A page's undo stack, and the road from it to the operation log.
class PageHistory : public QObject
{
    Q_OBJECT

public:
    explicit PageHistory(PageScene& page);
    ~PageHistory() override;

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    /// How many entries could be undone.
    int entriesDone() const { return m_stack.index(); }
    void undo();
    void redo();

    /// Comes before every change to objects that are on the page. A replay or an animation that
    /// has one of them in hand is finished first. Returns those that are then still on the page.
    ObjectList prepareEdit(const ObjectList& objects);

    /// Executes the entry and puts it on the stack.
    void push(std::unique_ptr<UndoCmd> entry);
    /// The same, then announce().
    void pushAndAnnounce(std::unique_ptr<UndoCmd> entry);
    /// Tells the page's views and the classroom that the page has changed.
    void announce();

    /// Logs a command that has been executed.
    void recordCmd(const CommandPtr& cmd);

signals:
    /// An undo or a redo is about to run: what the pointer is drawing ends first.
    void aboutToStep();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void aboutToEdit(const ObjectList& objects);

private:
    void step(void (QUndoStack::*direction)());

    PageScene& m_page;
    QUndoStack m_stack;
};

/*
 * Holds two mirrored commands over one base: adding is the redo of one and the undo of the other,
 * and both work on the same list of objects and page.
 */
#pragma once

#include "pages/history/Command.h"

/// Puts objects on a page or takes them off.
class PresenceCommand : public ListCommand
{
public:
    PresenceCommand() = default;
    PresenceCommand(PageScene& page, ObjectList objects)
        : ListCommand(std::move(objects)), m_page(&page)
    {
    }

protected:
    void add();
    void remove();
    void readBody(RecordReader& in, PageScene& page) override;

private:
    // Null after default construction until readBody() sets it. add() and remove() need it set.
    PageScene* m_page = nullptr;
};

class AddObjectCommand : public PresenceCommand
{
public:
    using PresenceCommand::PresenceCommand;

    QString name() const override { return QStringLiteral("AddObjectCommand"); }
    void redo() override { add(); }
    void undo() override { remove(); }
};

class DeleteObjectCommand : public PresenceCommand
{
public:
    using PresenceCommand::PresenceCommand;

    QString name() const override { return QStringLiteral("DeleteObjectCommand"); }
    void redo() override { remove(); }
    void undo() override { add(); }
};

#pragma once

#include "elements/BaseObject.h"

#include <QSet>

#include <memory>
#include <optional>
#include <vector>

class PageScene;

class Command;
/// The log and an undo entry may hold the same command.
using CommandPtr = std::shared_ptr<Command>;
/// The objects on a page, which a reader of its record finds again by their ids.
using KeptObjects = QSet<const BaseObject*>;

/// One replayable step of a page's operation log. It points to objects that the page owns.
class Command
{
public:
    Command();
    virtual ~Command() = default;
    Q_DISABLE_COPY_MOVE(Command)

    /// What the command is called in a stored log.
    virtual QString name() const { return QStringLiteral("Command"); }
    /// When it was made, by elapsedMs().
    int time() const { return m_time; }
    virtual ObjectList objects() const { return {}; }
    /// True after read() when none of the objects that it names is on the page.
    virtual bool isEmpty() const { return false; }

    virtual void redo() {}
    virtual void undo() {}
    /// A new command of the opposite effect, not yet executed; null if there is none.
    virtual CommandPtr inverse() const { return nullptr; }

    /// The commands that a stored log holds in place of this one, when a record keeps only `kept`
    /// of the objects; none when the command is stored as it is.
    virtual std::optional<std::vector<CommandPtr>> storedAs(const KeptObjects& kept) const
    {
        Q_UNUSED(kept)
        return std::nullopt;
    }

    void write(RecordWriter& out) const;
    /// Looks the stored object ids up on `page`.
    void read(RecordReader& in, PageScene& page);

    // A logged command may hold a run of steps alike, which a replay takes one at a time and a
    // stored log keeps as commands of their own. redo() and undo() act on the whole run.

    virtual int stepCount() const { return 1; }
    virtual int stepTime(int step) const
    {
        Q_UNUSED(step)
        return m_time;
    }
    virtual void redoStep(int step)
    {
        Q_UNUSED(step)
        redo();
    }
    /// As a stored log holds the steps: each as the name of its own command, then that command as
    /// write() writes it.
    virtual void writeSteps(RecordWriter& out) const;
    /// Takes `next` in as the run's last step, if it continues the run.
    virtual bool extend(const Command& next)
    {
        Q_UNUSED(next)
        return false;
    }
    /// Reads the stored log's next commands in as the run's last steps, as many of them, up to
    /// `most`, as extend() would take one after the other; the stream is left behind them.
    /// Returns how many.
    virtual int readNextSteps(RecordReader& in, const PageScene& page, int most)
    {
        Q_UNUSED(in)
        Q_UNUSED(page)
        Q_UNUSED(most)
        return 0;
    }

    /// For a command that stands in for `other` in a stored log.
    void takeTimeOf(const Command& other) { m_time = other.m_time; }

protected:
    virtual void writeBody(RecordWriter&) const {}
    virtual void readBody(RecordReader&, PageScene&) {}

private:
    int m_time;
};

/// A command on a list of objects, which is stored as a count and their ids.
class ListCommand : public Command
{
public:
    explicit ListCommand(ObjectList objects = {}) : m_objects(std::move(objects)) {}

    ObjectList objects() const override { return m_objects; }
    bool isEmpty() const override { return m_objects.isEmpty(); }

protected:
    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    ObjectList m_objects;
};

/// A command on one object of a certain class.
template <typename Object>
class SingleCommand : public Command
{
public:
    explicit SingleCommand(Object* object = nullptr) : m_object(object) {}

    ObjectList objects() const override { return {m_object}; }
    bool isEmpty() const override { return !m_object; }

protected:
    Object* m_object;
};

/// Reads an object id. Null when the page has no such object.
BaseObject* readObjectId(RecordReader& in, const PageScene& page);

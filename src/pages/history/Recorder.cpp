/*
 * Keeps a page's commands in order, stores them as a counted run of steps and replays them on a
 * timer. A replay begins in rewind(), which takes snapshots and undoes the log backwards;
 * timeout() then redoes one step whenever its time has come. When the steps counted at the start
 * are used up, stop() restores the snapshots, so the result doesn't depend on how exactly the log
 * reproduces the page.
 */
#include "pages/history/Recorder.h"

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/PageScene.h"
#include "pages/history/CommandFactory.h"
#include "pages/history/GroupSteps.h"

namespace {
constexpr int kTickMs = 5;
constexpr qint64 kLongestWaitMs = 5000;
} // namespace

Recorder::Recorder(PageScene& page) : m_page(page)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &Recorder::timeout);
}

void Recorder::addCommand(CommandPtr command)
{
    if (!isPlaying())
        append(m_commands, std::move(command));
}

void Recorder::append(std::vector<CommandPtr>& log, CommandPtr command)
{
    // If the last command takes the new one into its run, the new one is dropped.
    if (log.empty() || !log.back()->extend(*command))
        log.push_back(std::move(command));
}

void Recorder::write(RecordWriter& out) const
{
    const KeptObjects kept = withTheirParts(m_page.objects());
    std::vector<const Command*> stored;
    // Owns the replacements until the steps are written. The bare pointers in stored stay valid
    // while this vector grows, since only the shared pointers move.
    std::vector<CommandPtr> standIns;
    for (const CommandPtr& command : m_commands) {
        // An empty list of replacements leaves the command out of the stored log altogether.
        if (auto instead = command->storedAs(kept)) {
            for (CommandPtr& standIn : *instead)
                stored.push_back(standIns.emplace_back(std::move(standIn)).get());
        } else {
            stored.push_back(command.get());
        }
    }
    // The number written first counts steps, not commands, and read() counts down in the same
    // unit.
    int steps = 0;
    for (const Command* command : stored)
        steps += command->stepCount();
    out << steps;
    for (const Command* command : stored)
        command->writeSteps(out);
}

void Recorder::read(RecordReader& in)
{
    std::vector<CommandPtr> commands;
    for (int left = in.readCount(); left > 0;) {
        if (!commands.empty()) {
            // The previous command may take the following steps straight from the stream: with 10
            // left, a result of 4 leaves 6. Only when it takes none is a command name read.
            const int steps = commands.back()->readNextSteps(in, m_page, left);
            left -= steps;
            if (steps > 0)
                continue;
        }
        --left;
        CommandPtr command = createCommand(in.read<QString>());
        if (!in.require(command != nullptr))
            return;
        command->read(in, m_page);
        // An empty command is dropped, but its step has already been counted off.
        if (in.ok() && !command->isEmpty())
            append(commands, std::move(command));
    }
    if (!in.ok())
        return;
    // A page's log is read once and kept while the lesson is open: without room to spare.
    m_commands.reserve(m_commands.size() + commands.size());
    for (CommandPtr& command : commands)
        append(m_commands, std::move(command));
}

bool Recorder::rewind()
{
    emit aboutToRewind();
    m_page.finishPlayback();
    if (m_commands.empty())
        return false;

    m_page.clearSelection();
    for (const CommandPtr& command : m_commands) {
        for (BaseObject* object : command->objects()) {
            // An object can occur in many commands. It is recorded once, and before the undoing
            // below changes it.
            if (!m_originals.contains(object))
                m_originals.insert(object, {object->snapshot(), m_page.holds(object)});
        }
    }
    std::for_each(m_commands.rbegin(), m_commands.rend(),
                  [](const CommandPtr& command) { command->undo(); });

    m_next = 0;
    m_nextStep = 0;
    m_index = 0;
    m_count = 0;
    for (const CommandPtr& command : m_commands)
        m_count += command->stepCount();
    // Starting from the first step's own time makes its wait zero, so it runs on the first tick.
    m_lastStamp = m_commands.front()->stepTime(0);
    m_stepClock.start();
    return true;
}

void Recorder::play()
{
    // A paused replay skips rewind() and goes on from where it was.
    if (isPlaying() || (m_state == RecorderState::Stopped && !rewind()))
        return;
    m_state = RecorderState::Playing;
    m_timer.start();
    emit playState(m_state);
}

void Recorder::pause()
{
    if (isPlaying())
        m_state = RecorderState::Paused;
    m_timer.stop();
    emit playState(RecorderState::Paused);
}

void Recorder::stop()
{
    m_state = RecorderState::Stopped;
    m_timer.stop();
    for (auto original = m_originals.cbegin(); original != m_originals.cend(); ++original) {
        original->restore();
        if (original->onPage)
            m_page.addObject(original.key());
        else
            m_page.removeObject(original.key());
    }
    m_originals.clear();
    emit playState(m_state);
}

void Recorder::finish()
{
    if (m_state != RecorderState::Stopped)
        stop();
}

void Recorder::timeout()
{
    // Reached one tick after the last step. It must be checked first, because m_next may by then
    // be past the end of the log.
    if (m_index == m_count)
        return stop();
    Command& command = *m_commands[m_next];
    const int time = command.stepTime(m_nextStep);
    // Steps stamped 1000 and 9000 are 8000 ms apart, but the second waits only 5000.
    if (m_stepClock.elapsed() < std::min(qint64(time) - m_lastStamp, kLongestWaitMs))
        return;
    m_lastStamp = time;
    m_stepClock.restart();
    command.redoStep(m_nextStep);
    if (++m_nextStep == command.stepCount()) {
        ++m_next;
        m_nextStep = 0;
    }
    emit playProgress(m_index++, m_count);
}

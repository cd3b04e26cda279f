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
        m_commands.push_back(std::move(command));
}

void Recorder::write(RecordWriter& out) const
{
    const KeptObjects kept = withTheirParts(m_page.objects());
    std::vector<const Command*> stored;
    std::vector<CommandPtr> standIns;
    for (const CommandPtr& command : m_commands) {
        if (auto instead = command->storedAs(kept)) {
            for (CommandPtr& standIn : *instead)
                stored.push_back(standIns.emplace_back(std::move(standIn)).get());
        } else {
            stored.push_back(command.get());
        }
    }
    out << int(stored.size());
    for (const Command* command : stored) {
        out << command->name();
        command->write(out);
    }
}

void Recorder::read(RecordReader& in)
{
    std::vector<CommandPtr> commands;
    for (int left = in.readCount(); left > 0; --left) {
        CommandPtr command = createCommand(in.read<QString>());
        if (!in.require(command != nullptr))
            return;
        command->read(in, m_page);
        if (in.ok() && !command->isEmpty())
            commands.push_back(std::move(command));
    }
    if (in.ok())
        std::move(commands.begin(), commands.end(), std::back_inserter(m_commands));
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
            if (!m_originals.contains(object))
                m_originals.insert(object, {object->snapshot(), m_page.holds(object)});
        }
    }
    std::for_each(m_commands.rbegin(), m_commands.rend(),
                  [](const CommandPtr& command) { command->undo(); });

    m_index = 0;
    m_count = int(m_commands.size());
    m_lastStamp = m_commands.front()->time();
    m_stepClock.start();
    return true;
}

void Recorder::play()
{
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
    if (m_index == m_count)
        return stop();
    Command& command = *m_commands[m_index];
    if (m_stepClock.elapsed() < std::min(qint64(command.time()) - m_lastStamp, kLongestWaitMs))
        return;
    m_lastStamp = command.time();
    m_stepClock.restart();
    command.redo();
    emit playProgress(m_index++, m_count);
}

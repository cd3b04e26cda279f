#pragma once

#include "pages/history/Command.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <vector>

enum class RecorderState { Playing = 0, Paused = 1, Stopped = 2 };

/// A page's operation log, and its replay in the rhythm in which it was made.
///
/// The log doesn't hold everything that happened to the objects (zoom, cell edits, what was deleted
/// before the lesson was saved), so undoing and redoing it need not lead back to the same page.
/// A replay therefore ends by restoring the objects from snapshots taken at its start.
class Recorder : public QObject
{
    Q_OBJECT

public:
    explicit Recorder(PageScene& page);

    /// A run of steps alike, such as a stroke's points, is one command.
    const std::vector<CommandPtr>& commands() const { return m_commands; }
    /// Nothing is logged while a replay is playing.
    void addCommand(CommandPtr command);

    void write(RecordWriter& out) const;
    /// Takes the whole log or, when the stream fails inside it, none of it.
    void read(RecordReader& in);

    RecorderState state() const { return m_state; }
    bool isPlaying() const { return m_state == RecorderState::Playing; }
    /// Whether a replay, playing or paused, has the object in hand.
    bool isReplaying(BaseObject* object) const { return m_originals.contains(object); }

    void play();
    void pause();
    void stop();
    /// Stops a replay if there is one.
    void finish();

signals:
    /// A replay is about to start again from the first entry: what the pointer is drawing ends
    /// first.
    void aboutToRewind();
    void playState(RecorderState state);
    void playProgress(int progress, int maxProgress);

private:
    struct Original
    {
        BaseObject::Restorer restore;
        bool onPage;
    };

    /// Adds to the last command's run when it can.
    static void append(std::vector<CommandPtr>& log, CommandPtr command);
    bool rewind();
    void timeout();

    PageScene& m_page;
    std::vector<CommandPtr> m_commands;

    RecorderState m_state = RecorderState::Stopped;
    QHash<BaseObject*, Original> m_originals;
    QTimer m_timer;
    QElapsedTimer m_stepClock;
    size_t m_next = 0;  ///< the command that the next step belongs to
    int m_nextStep = 0; ///< in that command's run
    int m_index = 0;
    int m_count = 0; ///< steps; what is logged during a pause is not part of this replay
    int m_lastStamp = 0;
};

Q_DECLARE_METATYPE(RecorderState)

#pragma once

#include <QThread>

#include <functional>
#include <memory>
#include <queue>

class QAudioInput;
class WavWriter;

/// Records the default microphone into a WAV file, on a thread of its own so that a busy board
/// loses no sound. Commands return at once and are carried out in order; one that doesn't fit the
/// state does nothing. A recording that is under way when the recorder is deleted is discarded.
class AudioRecorder : public QObject
{
    Q_OBJECT

public:
    enum class State { Active, Suspended, Stopped };
    Q_ENUM(State)

    explicit AudioRecorder(const QString& wavPath);
    ~AudioRecorder() override;

    /// Begins a recording, or goes on with a paused one.
    void record();
    void pause();
    void stop();

    /// Calls `then` on the GUI thread once the commands given so far have been carried out and
    /// their signals delivered.
    void afterCommands(const std::function<void()>& then);

signals:
    void stateChange(AudioRecorder::State state);
    /// The file is whole.
    void recorded(const QString& wavPath);

private:
    void post(const std::function<void()>& command);
    void carryOut(const std::function<void()>& command);
    bool openInput();
    void enter(State state, const char* step);

    const QString m_wavPath;
    QThread m_thread;
    QObject m_worker;

    // Touched only on the thread
    std::queue<std::function<void()>> m_commands; ///< the first is under way
    State m_state = State::Stopped;
    std::unique_ptr<WavWriter> m_writer;
    std::unique_ptr<QAudioInput> m_input;
};

/*
 * Turns each public call into a closure that runs on the recorder's own thread, where the state,
 * the input device and the WAV writer live. Results come back as signals, queued to receivers on
 * the GUI thread. The input writes into the writer's device, so the input is closed before the
 * writer is finished or deleted.
 */
#include "elements/players/AudioRecorder.h"

#include "elements/players/WavWriter.h"

#include <QAudioInput>

namespace {
QAudioFormat formatFor(const QAudioDeviceInfo& device)
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return device.isFormatSupported(format) ? format : device.nearestFormat(format);
}
} // namespace

AudioRecorder::AudioRecorder(const QString& wavPath) : m_wavPath(wavPath)
{
    // Queued signals carry a State between threads, which needs a registered type.
    qRegisterMetaType<State>();
    m_worker.moveToThread(&m_thread);
    m_thread.start();
}

AudioRecorder::~AudioRecorder()
{
    post([this] {
        m_input.reset();
        m_writer.reset();
        m_thread.quit();
    });
    // The posted command uses the members, so they must outlive the thread.
    m_thread.wait();
}

void AudioRecorder::post(const std::function<void()>& command)
{
    QMetaObject::invokeMethod(
        &m_worker, [this, command] { carryOut(command); }, Qt::QueuedConnection);
}

void AudioRecorder::carryOut(const std::function<void()>& command)
{
    // Closing an input processes events, which would start the next command inside this one.
    m_commands.push(command);
    if (m_commands.size() > 1)
        return;
    // A command stays in the queue while it runs, so a nested call sees a size of 2 or more,
    // leaves its command there and returns.
    for (; !m_commands.empty(); m_commands.pop())
        m_commands.front()();
}

void AudioRecorder::afterCommands(const std::function<void()>& then)
{
    // Two hops: behind the earlier commands on the worker thread, then behind the signals they
    // queued to the GUI thread.
    post([this, then] { QMetaObject::invokeMethod(this, then, Qt::QueuedConnection); });
}

void AudioRecorder::record()
{
    post([this] {
        if (m_state == State::Suspended) {
            m_input->resume();
            enter(State::Active, "contine");
        } else if (m_state == State::Stopped && openInput()) {
            enter(State::Active, "record");
        }
    });
}

void AudioRecorder::pause()
{
    post([this] {
        if (m_state != State::Active)
            return;
        m_input->suspend();
        enter(State::Suspended, "pause");
    });
}

void AudioRecorder::stop()
{
    post([this] {
        if (m_state == State::Stopped)
            return;
        m_input.reset();
        enter(State::Stopped, "stop");
        // The writer is destroyed before recorded is emitted. If finish() fails, the state change
        // is the only signal.
        if (std::exchange(m_writer, nullptr)->finish()) {
            emit recorded(m_wavPath);
            qDebug("complete");
        }
    });
}

bool AudioRecorder::openInput()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (device.isNull())
        return false;
    const QAudioFormat format = formatFor(device);
    // Writer and input stay local until the input runs, so a failure leaves the members untouched.
    auto writer = std::make_unique<WavWriter>(m_wavPath, format);
    if (!writer->samples().isOpen())
        return false;
    auto input = std::make_unique<QAudioInput>(device, format);
    input->start(&writer->samples());
    if (input->state() == QAudio::StoppedState)
        return false;
    m_writer = std::move(writer);
    m_input = std::move(input);
    return true;
}

void AudioRecorder::enter(State state, const char* step)
{
    qDebug("%s", step);
    m_state = state;
    emit stateChange(state);
}

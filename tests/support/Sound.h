#pragma once

#include <QProcess>

/// Whether a tone of that pitch fills some tenth of a second of these 16-bit samples at 8000 Hz.
bool holdsTone(const QByteArray& samples, double hertz, int channels = 1);

/// Records what the tests' sound server plays, from the moment it has been constructed. Playing
/// "succeeds" even without a server, so assert on this.
class SoundMonitor
{
public:
    SoundMonitor();
    ~SoundMonitor();

    /// One channel of 16-bit samples at 8000 Hz. It grows while the event loop runs.
    const QByteArray& heard();

private:
    QProcess m_recorder;
    QByteArray m_heard;
};

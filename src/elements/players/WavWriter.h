#pragma once

#include <QAudioFormat>
#include <QSaveFile>

/// Writes a WAV file whose length is not known beforehand. The file appears, and replaces an older
/// one, only when it is finished.
class WavWriter
{
public:
    WavWriter(const QString& path, const QAudioFormat& format);

    /// Where the samples go; not open when the file can't be made.
    QIODevice& samples() { return m_file; }

    /// False, and no file, when there is no whole sample or writing failed.
    bool finish();

private:
    void writeHeader(quint32 dataSize);

    QSaveFile m_file;
    QAudioFormat m_format;
};

/*
 * Writes a WAV header with size zero, lets the caller append samples, and has finish() write the
 * header again with the true size. Until finish() commits, QSaveFile leaves an existing file at
 * the path as it was.
 */
#include "elements/players/WavWriter.h"

#include <QDataStream>

namespace {
constexpr quint32 kHeaderSize = 44;
constexpr quint32 kChunkHeaderSize = 8;
constexpr quint32 kFormatChunkSize = 16;

enum class Encoding : quint16 { Pcm = 1, Float = 3 };
} // namespace

WavWriter::WavWriter(const QString& path, const QAudioFormat& format)
    : m_file(path), m_format(format)
{
    if (m_format.isValid() && m_file.open(QIODevice::WriteOnly))
        writeHeader(0);
}

void WavWriter::writeHeader(quint32 dataSize)
{
    const Encoding encoding =
        m_format.sampleType() == QAudioFormat::Float ? Encoding::Float : Encoding::Pcm;
    QDataStream out(&m_file);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto writeTag = [&out](const char* tag) { out.writeRawData(tag, int(qstrlen(tag))); };

    writeTag("RIFF");
    // Counts what follows the tag and this number: 1000 bytes of samples give 1000 + 44 - 8 =
    // 1036.
    out << dataSize + kHeaderSize - kChunkHeaderSize;
    writeTag("WAVEfmt ");
    out << kFormatChunkSize << quint16(encoding) << quint16(m_format.channelCount())
        << quint32(m_format.sampleRate())
        << quint32(m_format.sampleRate() * m_format.bytesPerFrame())
        << quint16(m_format.bytesPerFrame()) << quint16(m_format.sampleSize());
    writeTag("data");
    out << dataSize;
}

bool WavWriter::finish()
{
    if (!m_file.isOpen())
        return false;
    qint64 dataSize = m_file.pos() - kHeaderSize;
    // Cuts off an incomplete last frame: with four bytes to a frame, 1003 becomes 1000.
    dataSize -= dataSize % m_format.bytesPerFrame();
    if (dataSize <= 0 || !m_file.resize(kHeaderSize + dataSize) || !m_file.seek(0))
        return false;
    writeHeader(quint32(dataSize));
    return m_file.commit();
}

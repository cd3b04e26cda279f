/*
 * Records the sound server's output through parec and searches samples for a pitch. The recorder's
 * rate and format have to agree with what holdsTone reads.
 */
#include "support/Sound.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <complex>

bool holdsTone(const QByteArray& samples, double hertz, int channels)
{
    constexpr int kRate = 8000;
    constexpr int kWindow = kRate / 10;
    constexpr double kAudible = 500;
    const int frameSize = 2 * channels;
    // Steps through whole windows of 800 frames; a shorter rest is ignored. Only a frame's first
    // channel is read.
    for (int start = 0; (start + kWindow) * frameSize <= samples.size(); start += kWindow) {
        std::complex<double> sum;
        // Samples at the sought pitch add up in step, others cancel out. A sine of amplitude 2000
        // averages about 1000, twice the threshold.
        for (int i = start; i < start + kWindow; ++i)
            sum += double(qFromLittleEndian<qint16>(samples.data() + i * frameSize))
                   * std::polar(1.0, 2 * M_PI * hertz * i / kRate);
        if (std::abs(sum) / kWindow > kAudible)
            return true;
    }
    return false;
}

SoundMonitor::SoundMonitor()
{
    m_recorder.start("parec", {"--device=@DEFAULT_MONITOR@", "--format=s16le", "--rate=8000",
                               "--channels=1", "--latency-msec=50"});
    // Once the first samples are in, recording is under way, and later sounds are caught.
    EXPECT_TRUE(m_recorder.waitForReadyRead()) << "No sound server";
}

SoundMonitor::~SoundMonitor()
{
    m_recorder.kill();
    m_recorder.waitForFinished();
}

const QByteArray& SoundMonitor::heard()
{
    return m_heard += m_recorder.readAll();
}

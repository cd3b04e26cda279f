/*
 * Gives a sending thread one mutex and one condition variable, through which change() hands it
 * work and stop() ends it. Once m_stopped is set it stays set: change() does nothing more, and the
 * waits return false.
 */
#include "net/DatagramThread.h"

#include <QUdpSocket>

void DatagramThread::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    wait();
}

// The mutex isn't recursive, so the function passed in can't itself call change() or a wait.
void DatagramThread::change(const std::function<void()>& change)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        change();
    }
    m_changed.notify_all();
    start();
}

bool DatagramThread::waitFor(const std::function<bool()>& take)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stopped || take(); });
    return !m_stopped;
}

// A change() wakes this too, but the sleep goes on; only stop() cuts it short.
bool DatagramThread::pause(std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    return !m_changed.wait_for(lock, time, [this] { return m_stopped; });
}

bool DatagramThread::sendFragmented(QUdpSocket& socket, const QByteArray& whole, const Endpoint& to,
                                    const Framer& frame, std::chrono::milliseconds gap)
{
    constexpr int kMaxWrites = 3;
    for (const Fragment& fragment : fragmentsOf(whole)) {
        const QByteArray datagram = frame(fragment);
        // A datagram that keeps failing is written three times, with two pauses between, and then
        // given up for the next fragment.
        for (int writes = 1; socket.writeDatagram(datagram, to.address, to.port) < datagram.size()
                             && writes < kMaxWrites;
             ++writes) {
            if (!pause(m_retryPause))
                return false;
        }
        const bool moreToCome =
            fragment.part == PacketPart::First || fragment.part == PacketPart::Middle;
        if (moreToCome && !pause(gap))
            return false;
    }
    return true;
}

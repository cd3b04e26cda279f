#pragma once

#include "net/Datagrams.h"
#include "net/Fragments.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

/// A thread that sends pictures or records at a pace the network can take. It sleeps when it has
/// nothing to send, and ends at once when it is told to.
class DatagramThread : public QThread
{
protected:
    using Framer = std::function<QByteArray(const Fragment&)>;

    explicit DatagramThread(std::chrono::milliseconds retryPause) : m_retryPause(retryPause) {}

    /// A subclass calls this in its destructor.
    void stop();

    /// Changes what the thread works from, under its lock, and starts or wakes it.
    void change(const std::function<void()>& change);

    // For the thread itself. False means that it is to end.

    /// Waits until `take`, which is called under the lock, has found work.
    bool waitFor(const std::function<bool()>& take);
    bool pause(std::chrono::milliseconds time);
    bool sendFragmented(QUdpSocket& socket, const QByteArray& whole, const Endpoint& to,
                        const Framer& frame, std::chrono::milliseconds gap);

private:
    std::chrono::milliseconds m_retryPause;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
};

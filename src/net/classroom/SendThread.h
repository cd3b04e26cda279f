#pragma once

#include "net/DatagramThread.h"
#include "net/classroom/SendQueue.h"

/// Sends pages and objects to one classroom's host. Destroying it drops what is still waiting.
class SendThread : public DatagramThread
{
public:
    explicit SendThread(const Endpoint& host);
    ~SendThread() override { stop(); }

    void send(const SendCmdData& item);

private:
    void run() override;

    const Endpoint m_host;
    SendQueue m_queue;
};

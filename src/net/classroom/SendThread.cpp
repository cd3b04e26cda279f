#include "net/classroom/SendThread.h"

#include <QUdpSocket>

namespace {
constexpr std::chrono::milliseconds kGap(80);
}

SendThread::SendThread(const Endpoint& host) : DatagramThread(kGap), m_host(host) {}

void SendThread::send(const SendCmdData& item)
{
    change([&] { m_queue.append(item); });
}

void SendThread::run()
{
    QUdpSocket socket;
    std::optional<SendCmdData> item;
    const auto frame = [&item](const Fragment& fragment) {
        return datagramOf(ClassroomMessageType::BoardData, fragment.part, item->type, item->kind,
                          fragment.value, item->id, fragment.data);
    };
    while (waitFor([&] { return (item = m_queue.takeFirst()).has_value(); })) {
        sendFragmented(socket, std::exchange(item->payload, {}), m_host, frame, kGap);
        pause(kGap);
    }
}

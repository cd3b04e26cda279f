#include "net/classroom/SendQueue.h"

void SendQueue::append(const SendCmdData& item)
{
    m_items.push_back(item);
    if (!item.isPageUpdate())
        return;
    // An update also turns the host to its page, where objects land and after which new pages go.
    // So an older one is needless only if another update follows it directly.
    for (auto older = m_items.begin(); older + 1 != m_items.end();) {
        const bool needless =
            older->isPageUpdate() && older->id == item.id && (older + 1)->isPageUpdate();
        older = needless ? m_items.erase(older) : older + 1;
    }
}

std::optional<SendCmdData> SendQueue::takeFirst()
{
    if (m_items.empty())
        return std::nullopt;
    SendCmdData first = std::move(m_items.front());
    m_items.pop_front();
    return first;
}

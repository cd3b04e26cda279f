#pragma once

#include "net/classroom/ClassroomProtocol.h"

#include <deque>
#include <optional>

/// What waits to be sent to the classroom, less the page updates that later ones make needless.
class SendQueue
{
public:
    void append(const SendCmdData& item);
    std::optional<SendCmdData> takeFirst();

private:
    std::deque<SendCmdData> m_items;
};

#pragma once

#include "net/Datagrams.h"

#include <QSize>

/// The first field of every datagram between the board and a phone.
enum class MobileMessageType {
    Connect = 1,
    Stop = 2,
    Pointer = 3,
    VideoFrame = 4,
    Photo = 5,
    DesktopFrame = 6,
    NextPage = 7,
    LastPage = 8,
};

/// Any other value is a move.
enum class PointerAction { Press = 1, Release = 2 };

/// What a phone has said of itself when it connected.
struct Phone
{
    Endpoint endpoint;
    QSize screen;
};

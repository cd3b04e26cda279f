#pragma once

#include "net/phone/PhoneProtocol.h"

/// The desktop's pointer as a finger on the phone's screen moves it.
class RemotePointer
{
public:
    RemotePointer() = default;
    ~RemotePointer() { release(); }
    Q_DISABLE_COPY_MOVE(RemotePointer)

    /// A move that comes without a press starts one.
    void injectPointer(PointerAction action, const QPoint& point, const QSize& phoneScreen);
    void release();

private:
    bool m_pointerDown = false;
};

#pragma once

#include "net/DatagramThread.h"
#include "net/phone/PhoneProtocol.h"

/// Streams the desktop to the phone as JPEG pictures.
class DesktopServer : public DatagramThread
{
public:
    explicit DesktopServer(quint16 boardPort);
    ~DesktopServer() override { stop(); }

    /// No phone suspends the stream.
    void setPhone(const std::optional<Phone>& phone);

    static QSize frameSize(const QSize& phoneScreen, const QSize& desktop);

private:
    void run() override;

    const quint16 m_boardPort;
    std::optional<Phone> m_phone;
};

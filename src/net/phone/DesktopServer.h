#pragma once

#include "net/DatagramThread.h"
#include "net/phone/PhoneProtocol.h"

/// Streams the desktop to the phone as JPEG pictures.
class DesktopServer : public DatagramThread
{
public:
    /// `tell` is called on the stream's thread with what the teacher should know about it.
    DesktopServer(quint16 boardPort, std::function<void(const QString&)> tell);
    ~DesktopServer() override { stop(); }

    /// No phone suspends the stream.
    void setPhone(const std::optional<Phone>& phone);

    static QSize frameSize(const QSize& phoneScreen, const QSize& desktop);

private:
    void run() override;

    const quint16 m_boardPort;
    const std::function<void(const QString&)> m_tell;
    std::optional<Phone> m_phone;
};

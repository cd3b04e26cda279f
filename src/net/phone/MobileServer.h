#pragma once

#include "net/Fragments.h"
#include "net/phone/RemotePointer.h"

#include <QSet>
#include <QUdpSocket>

#include <memory>

class DesktopServer;

/// The board's end of the phone link. A phone sees the desktop and moves the pointer, so one that
/// is new may connect only while the teacher shows the QR code.
class MobileServer : public QObject
{
    Q_OBJECT

public:
    /// Takes the first free port from 17878 on.
    explicit MobileServer(QObject* parent = nullptr);
    ~MobileServer() override;

    /// 0 when none was free.
    quint16 port() const { return m_socket.localPort(); }

    /// Who connects meanwhile stays admitted for the run.
    void setAdmitting(bool admitting) { m_admitting = admitting; }

    /// Tells the phone, if there has been one, that the board closes, and ends the stream.
    void notifyClose();

    void receiveDatagram(const QHostAddress& sender, RecordReader& in);

signals:
    void receivedImage(const QImage& img);
    void receivedVideo(const QImage& img);
    void nextPage();
    void lastPage();
    /// What the teacher should know about the desktop's stream to the phone.
    void desktopNotice(const QString& text);

private:
    void receiveConnect(const QHostAddress& sender, RecordReader& in);
    void receivePointer(RecordReader& in);
    void receivePicture(RecordReader& in, void (MobileServer::*announce)(const QImage&));
    void stopStreaming();

    QUdpSocket m_socket;
    bool m_admitting = false;
    QSet<QHostAddress> m_admitted;
    std::optional<Phone> m_phone; ///< the last that connected, also after it has stopped
    bool m_streaming = false;
    std::unique_ptr<DesktopServer> m_streamer;
    Reassembler m_picture;
    RemotePointer m_pointer;
};

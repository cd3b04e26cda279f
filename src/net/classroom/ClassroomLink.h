#pragma once

#include "net/Fragments.h"
#include "net/classroom/ClassroomProtocol.h"

#include <QSet>
#include <QUdpSocket>

#include <memory>

class RecordReader;
class SendThread;

/// A classroom that has announced itself.
struct ClassroomPeer
{
    QHostAddress address;
    QString name;
    QString groupAddress;
};

/// A student board's end of the classroom protocol. Apart from announcements it heeds the host
/// that it has joined, and nobody else.
class ClassroomLink : public QObject
{
    Q_OBJECT

public:
    ClassroomLink();
    ~ClassroomLink() override;

    /// False when the student's port is taken.
    bool open();
    void discover(const QHostAddress& group);

    /// False when the classroom's multicast group can't be joined.
    bool join(const ClassroomPeer& classroom, const QString& studentName);
    void leave();

    /// Whether this board has the floor.
    bool canSpeak() const { return m_canSpeak; }
    /// Only while it has.
    void send(const SendCmdData& item);

    void receiveDatagram(const QHostAddress& sender, RecordReader& in);

signals:
    void announced(const ClassroomPeer& classroom);
    void floorChanged(bool canSpeak);
    void classOver();
    void receiveClassroom(const SendCmdData& item);

private:
    void receiveBoardData(RecordReader& in);
    void setHost(const QHostAddress& host);

    QUdpSocket m_receiveSocket;
    QUdpSocket m_sendSocket;
    QSet<QHostAddress> m_groups;
    QHostAddress m_host; ///< null while no classroom is joined
    bool m_canSpeak = false;
    std::unique_ptr<SendThread> m_sendThread;
    Reassembler m_transfer;
};

#pragma once

#include "net/classroom/ClassroomLink.h"

#include <QTimer>

#include <deque>

class BaseObject;
class Lesson;
class PageScene;

/// Keeps the lesson in step with the classroom: it applies what the host sends, and sends this
/// board's changes while it has the floor. Nothing that was received is sent back.
class ClassroomSync : public QObject
{
public:
    ClassroomSync(Lesson& lesson, ClassroomLink& link);

private:
    void follow(PageScene* page);
    void slotSendObject(BaseObject* obj) { send(*obj, ClassroomItemKind::New); }
    void slotUpdateObject(BaseObject* obj) { send(*obj, ClassroomItemKind::Update); }
    void slotSendPage(PageScene* page) { send(*page, ClassroomItemKind::New); }
    void slotUpdatePage(PageScene* page) { send(*page, ClassroomItemKind::Update); }
    void send(const BaseObject& object, ClassroomItemKind kind);
    void send(PageScene& page, ClassroomItemKind kind);
    bool maySend() const { return m_link.canSpeak() && !m_applying; }

    void receiveClassroom(const SendCmdData& item);
    void applyReceived();
    void applyObject(const SendCmdData& item);
    void applyPage(const SendCmdData& item);

    Lesson& m_lesson;
    ClassroomLink& m_link;
    bool m_applying = false;

    // The host echoes an update; the echo of the latest is dropped once.
    std::optional<int> m_lastSentPageUpdate;
    std::optional<int> m_lastSentObjectUpdate;

    std::deque<SendCmdData> m_received; ///< waiting for a dialog or a menu to close
    qint64 m_receivedSize = 0;
    QTimer m_retry;
};

/*
 * Declares the owner of the classroom link and of the object that keeps the lesson in step with
 * it.
 */
#pragma once

#include "foundation/ActionId.h"
#include "views/remote/ClassroomSync.h"

class CommandTable;
class Student;

/// The classroom commands. The network is not touched before the first join.
class Classroom : public QObject
{
    Q_OBJECT

public:
    Classroom(Lesson& lesson, QWidget* window,
              const QHostAddress& discoveryGroup = QHostAddress(kDiscoveryGroup));

    void addCommands(CommandTable& commands);

    void createClassroom();
    void joinClassroom();
    void leaveClassroom() { m_link.leave(); }

signals:
    void enableAction(ActionId actID, bool enable);

private:
    QWidget* m_window;
    QHostAddress m_discoveryGroup;
    // Must stay before m_sync, which connects to it on construction and holds a reference.
    ClassroomLink m_link;
    ClassroomSync m_sync;
    // Null until the first join.
    Student* m_student = nullptr;
};

#pragma once

#include "foundation/widgets/BaseDialog.h"
#include "net/classroom/ClassroomLink.h"

class QComboBox;
class QLineEdit;

/// The dialog in which a student picks a classroom to join. It also tells of what the host decides.
class Student : public BaseDialog
{
    Q_OBJECT

public:
    Student(ClassroomLink& link, QWidget* parent);

private:
    void addClassroom(const ClassroomPeer& classroom);
    void slotJoinClassroom();
    void tell(const QString& notice);
    void showNotices();

    ClassroomLink& m_link;
    QLineEdit* m_nameEdit;
    QComboBox* m_classroomBox;
    QList<ClassroomPeer> m_classrooms; ///< as the box lists them
    QString m_nextNotice;
    bool m_telling = false;
};

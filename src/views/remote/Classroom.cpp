/*
 * Offers the two classroom commands, each of which disables the other once used. Joining creates
 * the student window and opens the network link; the sync object, wired at construction, then
 * carries changes between link and lesson.
 */
#include "views/remote/Classroom.h"

#include "foundation/CommandTable.h"
#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "net/classroom/Student.h"

#include <QInputDialog>

Classroom::Classroom(Lesson& lesson, QWidget* window, const QHostAddress& discoveryGroup)
    : QObject(window), m_window(window), m_discoveryGroup(discoveryGroup), m_sync(lesson, m_link)
{
}

void Classroom::addCommands(CommandTable& commands)
{
    commands.add(ActionId::CreateClassroom, [this] { createClassroom(); });
    commands.add(ActionId::JoinClassroom, [this] { joinClassroom(); });
}

// Hosting a classroom is another program's job; all that follows is that this board joins none.
void Classroom::createClassroom()
{
    // Cancelling gives an empty name too, and then joining stays possible.
    if (!QInputDialog::getText(m_window, uiText(616, "Create classroom"),
                               uiText(617, "Please input classroom name"))
             .isEmpty())
        emit enableAction(ActionId::JoinClassroom, false);
}

void Classroom::joinClassroom()
{
    // Later calls only bring the existing window back, without opening the link or searching
    // again.
    if (!m_student) {
        m_student = new Student(m_link, m_window);
        // A taken port is reported, but the window still opens.
        if (!m_link.open())
            showNotice(
                QString(
                    "The student receive port %1 is taken, so this board can not join a classroom.")
                    .arg(kStudentPort));
        m_link.discover(m_discoveryGroup);
    }
    m_student->show();
    m_student->activateWindow();
    emit enableAction(ActionId::CreateClassroom, false);
}

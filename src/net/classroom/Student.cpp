#include "net/classroom/Student.h"

#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Anyone on the network can announce.
constexpr int kMaxClassrooms = 256;
constexpr int kMaxShownLength = 200;
} // namespace

Student::Student(ClassroomLink& link, QWidget* parent)
    : BaseDialog(parent), m_link(link), m_nameEdit(new QLineEdit), m_classroomBox(new QComboBox)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(uiText(614, "Join classroom"));
    m_classroomBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_classroomBox->setMinimumContentsLength(20);
    auto* joinButton = new QPushButton(windowTitle());

    auto* form = new QFormLayout;
    form->setVerticalSpacing(20);
    form->addRow(uiText(615, "Student name"), m_nameEdit);
    form->addRow(uiText(606, "Classroom"), m_classroomBox);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(40, 10, 40, 0);
    buttonRow->addWidget(joinButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(50, 70, 50, 30);
    layout->addLayout(form);
    layout->addLayout(buttonRow);
    resize(400, 242);

    connect(joinButton, &QPushButton::clicked, this, &Student::slotJoinClassroom);
    connect(&link, &ClassroomLink::announced, this, &Student::addClassroom);
    connect(&link, &ClassroomLink::classOver, this,
            [this] { tell(uiText(613, "The class was over.")); });
    connect(&link, &ClassroomLink::floorChanged, this, [this](bool canSpeak) {
        tell(canSpeak ? uiText(611, "You can speak now.") : uiText(612, "You can't speak now."));
    });
}

void Student::addClassroom(const ClassroomPeer& classroom)
{
    for (int i = m_classrooms.size() - 1; i >= 0; --i) {
        if (m_classrooms.at(i).address == classroom.address) {
            m_classrooms.removeAt(i);
            m_classroomBox->removeItem(i);
        }
    }
    if (m_classrooms.size() == kMaxClassrooms)
        return;
    m_classrooms.append(classroom);
    m_classroomBox->addItem(classroom.name.left(kMaxShownLength) + " ("
                            + classroom.address.toString() + ")");
}

void Student::slotJoinClassroom()
{
    if (m_classroomBox->currentIndex() < 0)
        return;
    const ClassroomPeer classroom = m_classrooms.at(m_classroomBox->currentIndex());
    if (m_link.join(classroom, m_nameEdit->text()))
        hide();
    else
        showNotice("服务器组播加入失败" + classroom.groupAddress.left(kMaxShownLength));
}

// Datagrams go on arriving while a box is open. Of their notices only the latest still holds.
void Student::tell(const QString& notice)
{
    m_nextNotice = notice;
    if (!std::exchange(m_telling, true))
        QMetaObject::invokeMethod(this, &Student::showNotices, Qt::QueuedConnection);
}

void Student::showNotices()
{
    while (!m_nextNotice.isEmpty())
        showNotice(std::exchange(m_nextNotice, {}));
    m_telling = false;
}

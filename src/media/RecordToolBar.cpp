/*
 * Drives a separate recorder program with window messages and follows its answers through a chain
 * of states. A start goes to Starting if the recorder can be reached, and otherwise by way of
 * Launching; its notice then leads to Recording, a stop to Finishing, and the end to Saving and
 * back to Idle. enter() is where the state changes, and it sets buttons, try counter and timers to
 * match. One timer counts the seconds shown, the other notices a recorder that doesn't come up or
 * has gone.
 */
#include "media/RecordToolBar.h"

#include "foundation/UiText.h"
#include "foundation/widgets/MessageBoxes.h"
#include "media/SafeCopy.h"
#include "platform/FileDialogs.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

using platform::RecorderCommand;
using platform::RecorderNotice;

namespace {
constexpr int kRecordTextId = 241;
constexpr int kStopTextId = 244;
constexpr int kClockMs = 1000;
constexpr int kWatchMs = 1500;
// At one try per 1500 ms this makes about 12 seconds.
constexpr int kMaxTries = 8;
constexpr int kRecorderEndMs = 3000;
constexpr int kTopMargin = 10;
constexpr char kNoRecorder[] = "The screen recorder could not be started.";
} // namespace

RecordToolBar::RecordToolBar(const QString& title, QWidget* parent)
    : QToolBar(title, parent),
      m_record(addAction(QIcon(":/UI/Icon/recorder_record.png"), uiText(kRecordTextId, "Record"),
                         this, &RecordToolBar::recordStart)),
      m_stop(addAction(QIcon(":/UI/Icon/recorder_stop.png"), uiText(kStopTextId, "Stop"), this,
                       &RecordToolBar::recordStop)),
      m_time(new QLabel)
{
    // Not a splash screen: on X11 a frameless one gets a title bar all the same.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::WindowDoesNotAcceptFocus);
    setMovable(false);
    setIconSize({34, 32});
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_time->setFixedSize(110, 40);
    m_time->setAlignment(Qt::AlignCenter);
    addWidget(m_time);
    adjustSize();
    const QRect area = screen()->geometry();
    move(area.center().x() - width() / 2, area.top() + kTopMargin);

    // The recorder's output goes straight to this program's own, so no pipe has to be read.
    m_recorder.setProcessChannelMode(QProcess::ForwardedChannels);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &RecordToolBar::recordTime);
    connect(&m_watch, &QTimer::timeout, this, &RecordToolBar::timeoutRunRecorder);
    connect(&m_notices, &platform::MessageWindow::received, this, &RecordToolBar::receive);
    enter(State::Idle);
}

RecordToolBar::~RecordToolBar()
{
    // Waits for at most 3 seconds, and not at all if the message could not be posted.
    if (send(RecorderCommand::Detach))
        m_recorder.waitForFinished(kRecorderEndMs);
}

void RecordToolBar::recordStart()
{
    // A press while the last recording is being finished is remembered, and finish() starts the
    // new one after saving.
    m_startAgain = m_state == State::Finishing;
    if (m_state != State::Idle)
        return;

    // finish() judges by this file whether anything was recorded, so an old one must not remain.
    QFile::remove(platform::recordedFilePath());
    if (askRecorderToStart())
        return;
    // After a launch the watch timer repeats the request until the recorder can be reached.
    if (m_recorder.isRunning() || m_recorder.launch("Recorder/Recorder"))
        enter(State::Launching);
    else
        giveUp(kNoRecorder);
}

void RecordToolBar::recordStop()
{
    if (m_state != State::Recording)
        return;
    send(RecorderCommand::Stop);
    enter(State::Finishing);
}

void RecordToolBar::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
}

void RecordToolBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_pressPoint);
}

void RecordToolBar::enter(State state)
{
    m_state = state;
    // Launching and Starting thus each get the full number of tries.
    m_tries = 0;
    m_record->setEnabled(state != State::Recording);
    m_stop->setEnabled(state == State::Recording || state == State::Finishing);
    // While finishing, the label is left to the progress percentage.
    if (state != State::Finishing)
        showTime(0);
    state == State::Recording ? m_clock.start(kClockMs) : m_clock.stop();
    // Must be off in Saving: a tick during the save dialog could find the recorder gone and run
    // finish() a second time.
    state == State::Idle || state == State::Saving ? m_watch.stop() : m_watch.start(kWatchMs);
}

bool RecordToolBar::send(RecorderCommand command, platform::WindowHandle window) const
{
    return platform::postMessage(
        platform::findWindow(platform::kRecorderTitle),
        {platform::MessageNumber::RecorderCommand, qint64(command), window});
}

bool RecordToolBar::askRecorderToStart()
{
    // Start is posted only after Attach went through.
    if (!send(RecorderCommand::Attach, m_notices.handle())
        || !send(RecorderCommand::Start, m_notices.handle()))
        return false;
    enter(State::Starting);
    return true;
}

void RecordToolBar::timeoutRunRecorder()
{
    if (m_state == State::Launching) {
        // Success has already entered Starting. Otherwise a recorder that has ended is given up at
        // once, and one still running at the eighth tick.
        if (!askRecorderToStart() && (!m_recorder.isRunning() || ++m_tries == kMaxTries))
            giveUp(kNoRecorder);
    } else if (platform::findWindow(platform::kRecorderTitle) == platform::kNoWindow) {
        // The recorder's window is gone without a Finished notice, but a file it left behind can
        // still be saved.
        finish();
    } else if (m_state == State::Starting && ++m_tries == kMaxTries) {
        send(RecorderCommand::Detach);
        giveUp(kNoRecorder);
    }
}

void RecordToolBar::receive(const platform::WindowMessage& message)
{
    // The boxes and dialogs opened while saving run event loops, so late notices do arrive here
    // and must not restart the ending.
    if (message.number != platform::MessageNumber::RecorderNotify || m_state == State::Idle
        || m_state == State::Saving)
        return;
    switch (RecorderNotice(message.wParam)) {
    case RecorderNotice::Started:
        if (m_state == State::Starting)
            enter(State::Recording);
        break;
    case RecorderNotice::Progress:
        m_time->setText(QString::number(message.lParam) + '%');
        break;
    case RecorderNotice::Finished:
        m_nothingRecordedBecause = QString::fromUtf8(message.data);
        finish();
        break;
    case RecorderNotice::Notice:
        // Told when the recorder's message has been handled, which a notice box would hold up.
        m_recorderNotice = QString::fromUtf8(message.data);
        // The text is taken out before its box opens. Of two notices that come before the timer
        // fires, only the later is shown, and the second call finds nothing.
        QTimer::singleShot(0, this, [this] {
            if (!m_recorderNotice.isEmpty())
                showNotice(std::exchange(m_recorderNotice, QString()));
        });
        break;
    }
}

void RecordToolBar::recordTime()
{
    showTime(m_seconds + 1);
}

void RecordToolBar::showTime(int seconds)
{
    // 3725 seconds appear as " 1: 2: 5", since the fields are padded with spaces.
    m_seconds = seconds;
    m_time->setText(
        QString("%1:%2:%3").arg(seconds / 3600, 2).arg(seconds / 60 % 60, 2).arg(seconds % 60, 2));
}

void RecordToolBar::finish()
{
    // Cleared before anything can fail, so that the wish isn't carried over to a later recording.
    const bool startAgain = std::exchange(m_startAgain, false);
    if (!QFile::exists(platform::recordedFilePath())) {
        const QString why = std::exchange(m_nothingRecordedBecause, QString());
        giveUp(why.isEmpty() ? "Nothing was recorded: ffmpeg is missing or has failed."
                             : "Nothing was recorded. " + why);
        return;
    }

    // Has to be read before enter() overwrites the state.
    const bool wasStopped = m_state == State::Finishing;
    enter(State::Saving);
    if (!wasStopped)
        showNotice("The recording has ended by itself. What was recorded can be saved.");
    recordOpen();
    // Has to come before recordStart(), which does nothing but note the wish in any other state.
    enter(State::Idle);
    if (startAgain)
        recordStart();
    else
        hide();
}

void RecordToolBar::recordOpen()
{
    // A recording can't be made again, so after a failure the teacher may choose another place.
    while (true) {
        const QString path =
            platform::askSavePath(nullptr, "Save as", QDir::homePath(), "avi(*.avi)");
        // An empty path means that the dialog was cancelled; the recorded file then stays until
        // the next start removes it.
        if (path.isEmpty() || copySafely(platform::recordedFilePath(), path))
            return;
        showNotice("The recording could not be saved as " + path);
    }
}

void RecordToolBar::giveUp(const QString& reason)
{
    // Comes before the notice, whose event loop would otherwise let the watch timer tick on in the
    // old state.
    enter(State::Idle);
    hide();
    showNotice(reason);
}

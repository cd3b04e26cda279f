#pragma once

#include "platform/ChildProcess.h"
#include "platform/RecorderProtocol.h"
#include "platform/WindowMessages.h"

#include <QTimer>
#include <QToolBar>

class QLabel;

/// The floating bar that drives the recorder program, shows the time recorded, and offers to save
/// the result. The recorder ends with it.
class RecordToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit RecordToolBar(const QString& title, QWidget* parent = nullptr);
    ~RecordToolBar() override;

    /// While the last recording is being finished, the next one waits until that is saved.
    void recordStart();
    void recordStop();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class State { Idle, Launching, Starting, Recording, Finishing, Saving };

    void enter(State state);
    bool send(platform::RecorderCommand command, platform::WindowHandle window = {}) const;
    bool askRecorderToStart();
    void timeoutRunRecorder();
    void receive(const platform::WindowMessage& message);
    void recordTime();
    void showTime(int seconds);
    void finish();
    void recordOpen();
    void giveUp(const QString& reason);

    platform::MessageWindow m_notices;
    platform::ChildProcess m_recorder;
    QTimer m_clock;
    QTimer m_watch; ///< looks for the recorder for as long as we wait for anything from it
    QAction* m_record;
    QAction* m_stop;
    QLabel* m_time;
    State m_state = State::Idle;
    int m_seconds = 0;
    int m_tries = 0;
    bool m_startAgain = false;
    QString m_recorderNotice; ///< not yet shown
    QString m_nothingRecordedBecause;

    QPoint m_pressPoint;
};

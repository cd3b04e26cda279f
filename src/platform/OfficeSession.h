#pragma once

#include "platform/BoundProcess.h"
#include "platform/OfficeProtocol.h"

#include <QJsonObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace platform {

struct OfficeAnswer
{
    OfficeStatus status = OfficeStatus::Failed;
    QJsonObject result;

    bool ok() const { return status == OfficeStatus::Done; }
};

/// Has LibreOffice work for us through the program "tabulo-office", so that a crash or a hang
/// there is only a failed answer. That program starts with the first request and keeps its state
/// until the session ends or a time limit passes. Whenever it has to be killed, the LibreOffice
/// that it started goes with it, and so does whatever that started in turn.
class OfficeSession : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const OfficeAnswer&)>;

    /// `profileName` names the settings folder of our own LibreOffice. Sessions that run at the
    /// same time need different names.
    explicit OfficeSession(const QString& profileName, QObject* parent = nullptr);
    /// Requests that are still open get no answer.
    ~OfficeSession() override;

    /// Requests are served in order; the limit counts from when this one's turn comes.
    void post(const QString& request, const QJsonObject& arguments,
              std::chrono::milliseconds timeLimit, Receiver receiver = {});

    /// Posts, and runs an event loop until the answer is there.
    OfficeAnswer ask(const QString& request, const QJsonObject& arguments,
                     std::chrono::milliseconds timeLimit);

    bool isBusy() const { return !m_requests.empty(); }

    /// Ends the request that is with the program, and the program with it: it answers Cancelled.
    void cancel() { giveUp(OfficeStatus::Cancelled); }

private:
    struct Request
    {
        QByteArray line;
        std::chrono::milliseconds timeLimit;
        Receiver receiver;
    };

    void sendNext();
    void readAnswer();
    void giveUp(OfficeStatus status);
    void finishRequest(const OfficeAnswer& answer);

    QString m_profileName;
    BoundProcess m_program;
    /// Runs exactly while the first request is with the program.
    QTimer m_timeLimit;
    std::deque<Request> m_requests;
};

} // namespace platform

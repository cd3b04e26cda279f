#include "platform/OfficeSession.h"

#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"

#include <QEventLoop>
#include <QJsonDocument>

#include <memory>

namespace platform {

namespace {

constexpr int kQuitLimitMs = 3000;

} // namespace

OfficeSession::OfficeSession(const QString& profileName, QObject* parent)
    : QObject(parent), m_profileName(profileName), m_program(SIGKILL, BoundProcess::Group::Own)
{
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_program, &QProcess::readyReadStandardOutput, this, &OfficeSession::readAnswer);
    connect(&m_program, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this] { giveUp(OfficeStatus::Failed); });
    connect(&m_program, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            giveUp(OfficeStatus::Unavailable);
    });
    connect(&m_timeLimit, &QTimer::timeout, this, [this] { giveUp(OfficeStatus::TimedOut); });
}

OfficeSession::~OfficeSession()
{
    m_program.disconnect(this);
    // At the end of its input the program quits LibreOffice in good order.
    m_program.closeWriteChannel();
    if (isBusy() || !m_program.waitForFinished(kQuitLimitMs)) {
        m_program.killAll();
        m_program.waitForFinished(kQuitLimitMs);
    }
}

void OfficeSession::post(const QString& request, const QJsonObject& arguments,
                         std::chrono::milliseconds timeLimit, Receiver receiver)
{
    const QJsonObject message{{kOfficeRequestKey, request}, {kOfficeArgumentsKey, arguments}};
    m_requests.push_back({QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n', timeLimit,
                          std::move(receiver)});
    QTimer::singleShot(0, this, &OfficeSession::sendNext);
}

OfficeAnswer OfficeSession::ask(const QString& request, const QJsonObject& arguments,
                                std::chrono::milliseconds timeLimit)
{
    // The loop also ends when the application quits, so the receiver may outlive this call.
    const auto loop = std::make_shared<QEventLoop>();
    const auto answer = std::make_shared<OfficeAnswer>();
    connect(this, &QObject::destroyed, loop.get(), &QEventLoop::quit);
    post(request, arguments, timeLimit, [loop, answer](const OfficeAnswer& received) {
        *answer = received;
        loop->quit();
    });
    loop->exec();
    return *answer;
}

void OfficeSession::sendNext()
{
    if (m_requests.empty() || m_timeLimit.isActive())
        return;
    m_timeLimit.start(m_requests.front().timeLimit);

    if (m_program.state() == QProcess::NotRunning) {
        const QString program = findProgram(QStringLiteral("tabulo-office"));
        const QString temp = privateTempFolder();
        if (program.isEmpty() || temp.isEmpty()) {
            finishRequest({OfficeStatus::Unavailable, {}});
            return;
        }
        m_program.start(program, {temp + "/office/" + m_profileName});
    }
    if (m_timeLimit.isActive())
        m_program.write(m_requests.front().line);
}

void OfficeSession::readAnswer()
{
    if (!m_timeLimit.isActive() || !m_program.canReadLine())
        return;
    const QJsonObject message = QJsonDocument::fromJson(m_program.readLine()).object();
    const int status = message[kOfficeStatusKey].toInt(static_cast<int>(OfficeStatus::Failed));
    finishRequest({static_cast<OfficeStatus>(status), message[kOfficeResultKey].toObject()});
}

void OfficeSession::giveUp(OfficeStatus status)
{
    if (!m_timeLimit.isActive())
        return;
    if (m_program.state() != QProcess::NotRunning) {
        const QSignalBlocker blocker(m_program);
        m_program.killAll();
        m_program.waitForFinished(kQuitLimitMs);
    }
    finishRequest({status, {}});
}

void OfficeSession::finishRequest(const OfficeAnswer& answer)
{
    m_timeLimit.stop();
    // The receiver runs outside the process's signals, so it may ask again or end the session.
    if (Receiver receiver = std::move(m_requests.front().receiver))
        QTimer::singleShot(0, this, [receiver, answer] { receiver(answer); });
    m_requests.pop_front();
    QTimer::singleShot(0, this, &OfficeSession::sendNext);
}

} // namespace platform

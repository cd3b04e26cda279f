/*
 * Runs a presentation through one office session and polls it for the slide shown. start() waits
 * for its answer and then starts the timer; steps and polls are posted and answered in callbacks.
 * A failed poll stops the timer and reports the end.
 */
#include "platform/SlideShow.h"

using namespace std::chrono_literals;

namespace platform {

namespace {
constexpr auto kStartLimit = 120s;
constexpr auto kStepLimit = 30s;
constexpr auto kWatchInterval = 500ms;
} // namespace

SlideShow::SlideShow() : m_session("lecture")
{
    m_watch.callOnTimeout(this, [this] {
        // A tick is skipped while a request is under way, so polls don't pile up.
        if (!m_session.isBusy())
            askForPosition();
    });
}

SlideShow::Start SlideShow::start(const QString& path)
{
    const OfficeAnswer answer = m_session.ask("startShow", {{"path", path}}, kStartLimit);
    if (!answer.ok())
        return answer.status == OfficeStatus::Unavailable ? Start::NoOffice : Start::BadFile;
    m_watch.start(kWatchInterval);
    return Start::Running;
}

void SlideShow::step(const QString& request)
{
    m_session.post(request, {}, kStepLimit, [this](const OfficeAnswer&) { emit stepped(); });
    askForPosition();
}

void SlideShow::askForPosition()
{
    m_session.post("showPosition", {}, kStepLimit, [this](const OfficeAnswer& answer) {
        // Slides count from 1 and m_position starts at 0, so the first good poll reports a change.
        const int position = answer.result["position"].toInt();
        if (!answer.ok()) {
            m_watch.stop();
            emit ended();
        } else if (std::exchange(m_position, position) != position) {
            emit positionChanged(position);
            emit stepped();
        }
    });
}

} // namespace platform

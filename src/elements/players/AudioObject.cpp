/*
 * Puts one row of buttons in front of two back ends, a clip player and a recorder; m_mode says
 * which of them play, pause and stop address. The recorder is made by the first recording, so
 * Recorder mode implies that it exists. It answers later through signals: state changes drive the
 * seconds counter, and a finished file becomes the clip. Because of that delay, m_commandCount
 * lets a waiting play find out that a newer command came after it.
 */
#include "elements/players/AudioObject.h"

#include "elements/players/SliderCtrl.h"
#include "foundation/Folders.h"
#include "foundation/Geometry.h"
#include "foundation/Ids.h"
#include "foundation/UiText.h"
#include "foundation/widgets/GraphicsButton.h"
#include "platform/FileDialogs.h"

#include <QPainter>
#include <QPointer>

namespace {
constexpr int kRecordTextId = 241;
constexpr int kOpenTextId = 246;
constexpr int kOpenFileTextId = 588;

constexpr QSizeF kBarSize(250, 46);
constexpr double kCornerRadius = 3;
constexpr QPointF kFirstButton(5, 2);
constexpr QPointF kRecordButton(217, 2);
constexpr QPointF kTimePos(129, 22);
constexpr QRectF kSliderRect(5, 33, 240, 10);
} // namespace

AudioObject::AudioObject(QGraphicsItem* parent) : BoxObject(ObjectType::Audio, parent)
{
    m_buttons.addPlayPauseStop(this);
    m_buttons.add(uiText(kOpenTextId, "Open"), ":/UI/editIcon/audio_open.png", [this] { open(); });
    m_recordButton = m_buttons.add(uiText(kRecordTextId, "Record"),
                                   ":/UI/editIcon/audio_record.png", [this] { record(); });

    m_recordTimer.setInterval(std::chrono::seconds(1));
    connect(&m_recordTimer, &QTimer::timeout, this, [this] {
        // The timer runs only in the Active state, in which recordStateChange has given the
        // counter a value.
        ++*m_recordSeconds;
        update();
    });
}

QString AudioObject::timeText() const
{
    if (!m_recordSeconds)
        return {};
    const int seconds = *m_recordSeconds;
    // Fields are padded with spaces, not zeros: 3725 seconds give " 1: 2: 5".
    return QString::asprintf("%2d:%2d:%2d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void AudioObject::play()
{
    if (m_mode == Mode::Player)
        return m_clip.play();
    // stop() raises the count before it is captured, so only a later command makes the two differ.
    // The recorder delivers a finished file first, while the mode is still Recorder, so takeFile
    // has set the clip by the time it plays.
    stop();
    m_recorder->afterCommands([this, command = m_commandCount] {
        if (command != m_commandCount)
            return;
        m_mode = Mode::Player;
        m_clip.play();
    });
}

void AudioObject::pause()
{
    ++m_commandCount;
    m_mode == Mode::Player ? m_clip.pause() : m_recorder->pause();
}

void AudioObject::stop()
{
    ++m_commandCount;
    m_mode == Mode::Player ? m_clip.stop() : m_recorder->stop();
}

void AudioObject::stopPlayback()
{
    stop();
    m_clip.release();
}

void AudioObject::open()
{
    // The page may go away while the dialog is open.
    const QPointer<AudioObject> alive(this);
    const QString path = platform::askOpenPath(nullptr, uiText(kOpenFileTextId, "Open File"),
                                               appDir() + "/Media/audio", "audio(*.mp3;*.wav;)");
    if (!alive || path.isEmpty())
        return;
    // While the mode is still Recorder this ends the recording; switching the mode afterwards
    // makes its late file be ignored.
    stop();
    m_mode = Mode::Player;
    takeFile(path);
    m_clip.play();
}

void AudioObject::record()
{
    ++m_commandCount;
    // Each recording goes to the recorder's one path, which the clip may be playing from.
    m_clip.release();
    if (!m_recorder)
        createRecorder();
    m_mode = Mode::Recorder;
    m_recorder->record();
}

void AudioObject::createRecorder()
{
    // Not the object's own id, which a copy of it may share.
    m_recorder =
        std::make_unique<AudioRecorder>(tempPath() + QString::number(newObjectId()) + ".wav");
    connect(m_recorder.get(), &AudioRecorder::stateChange, this, &AudioObject::recordStateChange);
    connect(m_recorder.get(), &AudioRecorder::recorded, this, [this](const QString& path) {
        if (m_mode == Mode::Recorder) // otherwise another file has been opened since
            takeFile(path);
    });
}

void AudioObject::recordStateChange(AudioRecorder::State state)
{
    state == AudioRecorder::State::Active ? m_recordTimer.start() : m_recordTimer.stop();
    // A pause at 12 seconds keeps the 12, and resuming counts on from there. Only a stop clears
    // it, so that a new recording starts at 0.
    if (state == AudioRecorder::State::Stopped)
        m_recordSeconds.reset();
    else
        m_recordSeconds = m_recordSeconds.value_or(0);
    update();
}

void AudioObject::takeFile(const QString& path)
{
    changeContent([&] { m_clip.setFile({path, FileOrigin::Teacher}); });
}

void AudioObject::setRect(const QRectF& rect)
{
    BoxObject::setRect({rect.topLeft(), kBarSize});
    layOut();
}

void AudioObject::layOut()
{
    m_outlinePath = QPainterPath();
    m_outlinePath.addRoundedRect(m_rect, kCornerRadius, kCornerRadius);
    m_buttons.place(m_rect.topLeft() + kFirstButton);
    // The row has just put this fifth button at 5 + 4 * 31 = 129, where the time text begins, so
    // it has to be moved after place().
    m_recordButton->setPos(m_rect.topLeft() + kRecordButton);
    m_clip.slider().setRect(kSliderRect.translated(m_rect.topLeft()));
}

BaseObject::Restorer AudioObject::snapshot()
{
    return [this, restore = BoxObject::snapshot()] {
        restore();
        // Lays out the outline, buttons and slider for the restored rectangle.
        setRect(m_rect);
    };
}

void AudioObject::save(RecordWriter& out) const
{
    BoxObject::save(out);
    m_clip.file().write(out);
}

void AudioObject::load(RecordReader& in)
{
    BoxObject::load(in);
    setRect(m_rect);
    m_clip.readFile(in);
}

QRectF AudioObject::contentBounds() const
{
    // Half of the outline's width falls outside the rectangle.
    return grown(BoxObject::contentBounds(), m_penWidth / 2);
}

void AudioObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(roundPen());
    painter->setBrush(QColor(255, 255, 255, 180)); // so that the time can be read on a dark page
    painter->drawPath(m_outlinePath);
    painter->drawText(m_rect.topLeft() + kTimePos, timeText());
    painter->restore();
    BoxObject::paint(painter, option, widget);
}
